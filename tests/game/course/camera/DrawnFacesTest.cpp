/*
 * Checks whether a straight way between two points meets the faces of a given set of models. Two
 * boxes are built and handed over with Set, then Cross is asked about ways that go through, over,
 * beside or short of them, each from both ends.
 */
#include <gmock/gmock.h>

#include "engine/render/world/MeshBuilder.h"
#include "engine/render/world/Model.h"
#include "game/course/camera/DrawnFaces.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

class DrawnFacesTest : public GameTest {};

TEST_F(DrawnFacesTest, AWayIsHiddenByTheFacesItPassesThroughInAnyCellItCrosses) {
    Start().RunFrames(1);
    const auto add = [](const char* name, Vec3 at, Vec3 size) {
        Object& object = World::I->Root().AddChild(name);
        object.position = at;
        Model& model = object.Add<Model>();
        // Pushing the box up by half its height puts its base at the object's position. The post
        // thus spans heights 0 to 1.2, and the way at 1.5 clears it.
        model.SetMesh(MeshBuilder().Push({{0, size.y / 2, 0}}).Box(size).Build());
        return &model;
    };
    // An end post far from the floor's corner, which stretches the cells well beyond it, and a low slab.
    DrawnFaces faces;
    faces.Set({add("Post", {10, 0, 10}, {0.8f, 1.2f, 0.8f}), add("Slab", {-10, 0, -10}, {1, 0.1f, 1})});

    const std::tuple<const char*, Vec3, Vec3, bool> cases[] = {
        {"straight through", {10, 0.5f, 8}, {10, 0.5f, 12}, true},
        {"across the cells on a slant", {7.3f, 0.5f, 12.9f}, {12.9f, 0.5f, 7.3f}, true},
        {"from far away, downhill", {-8, 9, -8}, {10.1f, 0.2f, 10.1f}, true},
        {"over the top", {10, 1.5f, 8}, {10, 1.5f, 12}, false},
        {"short of it", {10, 0.5f, 8}, {10, 0.5f, 9.5f}, false},
        {"beside it", {11, 0.5f, 8}, {11, 0.5f, 12}, false},
        {"out beyond every face", {30, 0.5f, 30}, {40, 0.5f, 50}, false},
        {"straight down into the slab", {-10, 5, -10}, {-10, -1, -10}, true},
    };
    for (const auto& [name, from, to, crosses] : cases) {
        EXPECT_EQ(faces.Cross(from, to), crosses) << name;
        EXPECT_EQ(faces.Cross(to, from), crosses) << name << ", the other way";
    }

    // An empty set must drop the earlier models too, for the way asked about next is the one that
    // met the post in the first case.
    faces.Set({});
    EXPECT_FALSE(faces.Cross({10, 0.5f, 8}, {10, 0.5f, 12})) << "with nothing drawn";
}

}  // namespace
}  // namespace vantorel
