/*
 * Checks that the catalogue's cosmetics match the assets they name. ForEach picks the items of one
 * type out of the shared catalogue, checks each for its picture and hands those with a look to the
 * test. Balls are dressed and their skins compared, while trails, hole effects and hats are built
 * under the world's root.
 */
#include <set>

#include "engine/render/flat/Atlas.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/render/world/Model.h"
#include "game/course/ball/Wardrobe.h"
#include "game/data/definitions/Catalogue.h"
#include "game/data/definitions/Cosmetics.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace vantorel {
namespace {

class WardrobeTest : public GameTest {
protected:
    void SetUp() override { StartScene("fixtures/gallery/Buttons"); }

    /// Visits the items that have a look, and checks that all have a picture.
    template <class Item>
    void ForEach(const std::function<void(const Item&)>& visit) {
        int visited = 0;
        for (const Customization* customization : Catalogue::I->allCustomizations) {
            // The catalogue mixes all kinds of items, and the cast yields null for those of
            // another type.
            if (const auto* item = dynamic_cast<const Item*>(customization)) {
                SCOPED_TRACE(item->name);
                EXPECT_TRUE(Atlas::I->Find(item->icon));
                if (item->name != "NoHat") {
                    visit(*item);
                    ++visited;
                }
            }
        }
        // Without this, a type with no items in the catalogue would pass without a single check.
        EXPECT_GT(visited, 0);
    }
};

TEST_F(WardrobeTest, EveryBallHasAPictureAndASkinOfItsOwn) {
    std::set<std::string> skins;
    ForEach<Ball>([&](const Ball& ball) {
        Model model;
        EXPECT_TRUE(Wardrobe::DressBall(model, ball.material));
        EXPECT_EQ(model.material.texture, SurfaceTexture::Named("balls/" + ball.name));
        const Bitmap skin = Bitmap::Load("textures/balls/" + ball.name + ".png");
        const auto* bytes = reinterpret_cast<const char*>(skin.pixels.data());
        // The raw pixels serve as the key, with an explicit length because they may contain zero
        // bytes. Insertion fails when two balls share identical pixels, even under different
        // names.
        EXPECT_TRUE(skins.emplace(bytes, skin.pixels.size() * sizeof(Pixel)).second);
    });
}

TEST_F(WardrobeTest, EveryTrailHoleEffectAndHatHasAPictureAndLoads) {
    LogCapture log;
    Object& parent = World::I->Root();
    ForEach<Trail>([&](const Trail& trail) { EXPECT_TRUE(Wardrobe::MakeTrail(trail.objectName, parent)); });
    ForEach<HoleEffect>(
        [&](const HoleEffect& item) { EXPECT_TRUE(Wardrobe::MakeHoleEffect(item.objectName, parent)); });
    ForEach<Hat>([&](const Hat& hat) { EXPECT_TRUE(Wardrobe::MakeHat(hat.objectName, parent)); });
    // Gives errors that are logged only after the objects have been made two frames in which to
    // appear.
    driver->RunFrames(2);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace vantorel
