#include "pictures/CourseVisit.h"

#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/CameraBrain.h"
#include "engine/render/world/Environment.h"
#include "engine/render/world/Model.h"
#include "engine/scene/World.h"
#include "game/course/camera/CameraController.h"
#include "game/course/layout/CoursePlan.h"
#include "game/course/scenery/Island.h"
#include "golfer/NewPlayer.h"

namespace vantorel {
namespace {

/// Enough for the obstacles to be under way and the ball to rest on the tee.
constexpr double SETTLE_SECONDS = 1;

/// The longest flyover, with room to spare.
constexpr double LONGEST_FLYOVER_SECONDS = 30;

/// In degrees: how far the card's camera looks down, and how far round from behind the tee it stands.
constexpr float PITCH = 52;
constexpr float TURN = 35;
constexpr float FIELD_OF_VIEW = 34;

/// In units, round the floor: the island's shore shows, and a little sea.
constexpr float SHORE = 3.5f;

constexpr float DISTANCE_STEP = 0.25f;
constexpr float MOST_DISTANCE = 200;

/// From behind the tee, turned aside, looking down on the middle of the floor.
Quat ViewRotation(const CoursePlan& plan) {
    Vec3 along = plan.hole - plan.tee;
    along.y = 0;
    const float yaw = glm::length(along) > 0 ? glm::degrees(std::atan2(along.x, along.z)) : 0;
    return FromEuler({PITCH, yaw + TURN, 0});
}

std::vector<Vec3> Corners(Bounds bounds) {
    bounds.min -= Vec3(SHORE, 1, SHORE);
    bounds.max += Vec3(SHORE, 0, SHORE);
    std::vector<Vec3> corners;
    corners.reserve(8);
    for (int corner = 0; corner < 8; ++corner) {
        corners.push_back({corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                           corner & 4 ? bounds.max.z : bounds.min.z});
    }
    return corners;
}

/// The floor with some shore round it, and the whole island with its surf: a headland that ran off the card's edge
/// would look cut off.
std::vector<Vec3> FramedPoints(const CoursePlan& plan) {
    std::vector<Vec3> points = Corners(plan.bounds);
    const Island* island = World::I->Root().GetInChildren<Island>();
    for (const char* name : {"Ground", "Surf"}) {
        Object* part = island ? island->GetObject().Find(name) : nullptr;
        Model* model = part ? part->Get<Model>() : nullptr;
        if (const SharedMesh& mesh = model ? model->GetMesh() : nullptr) {
            for (const MeshVertex& vertex : mesh->Vertices()) {
                points.push_back(vertex.position);
            }
        }
    }
    return points;
}

/// Backs away from the middle of what is framed until all of it is in the frame.
Vec3 FramingPosition(const CoursePlan& plan, Quat rotation) {
    const float aspect = static_cast<float>(CourseVisit::CARD_SIZE.x) / CourseVisit::CARD_SIZE.y;
    const float spreadY = std::tan(glm::radians(FIELD_OF_VIEW) * 0.5f);
    const Vec2 spread{spreadY * aspect, spreadY};
    const Vec3 forward = rotation * FORWARD;
    const std::vector<Vec3> framed = FramedPoints(plan);
    Bounds box;
    std::ranges::for_each(framed, [&box](Vec3 point) { box.Add(point); });
    const auto fits = [&](Vec3 eye) {
        return std::ranges::all_of(framed, [&](Vec3 point) {
            const Vec3 seen = glm::conjugate(rotation) * (point - eye);
            return seen.z > 0 && std::abs(seen.x) <= spread.x * seen.z && std::abs(seen.y) <= spread.y * seen.z;
        });
    };
    float distance = DISTANCE_STEP;
    while (distance < MOST_DISTANCE && !fits(box.Center() - forward * distance)) {
        distance += DISTANCE_STEP;
    }
    return box.Center() - forward * distance;
}

/// From a card's height the haze would veil the course, so it begins beyond the floor's far edge. Gives back the haze
/// as it was.
Vec2 ClearTheHaze(const CoursePlan& plan, Vec3 eye, Environment& environment) {
    const Vec2 usual{environment.fogStart, environment.fogEnd};
    float farthest = 0;
    for (const Vec3& corner : FramedPoints(plan)) {
        farthest = std::max(farthest, glm::distance(corner, eye));
    }
    environment.fogStart = std::max(environment.fogStart, farthest);
    environment.fogEnd = environment.fogStart + usual.y - usual.x;
    return usual;
}

}  // namespace

CourseVisit::CourseVisit(const std::filesystem::path& playerFolder, const std::string& course)
    : course(course), driver(NewPlayer(playerFolder)) {
    driver.StartCourse(course);
    driver.Wait(SETTLE_SECONDS);
    // A photograph needs a GL context, which comes with a hidden window.
    driver.game.Window();
}

Bitmap CourseVisit::FromAbove() {
    const CoursePlan* plan = World::I->Root().GetInChildren<CoursePlan>();
    const Camera* playing = Camera::Newest();
    if (!plan || plan->bounds.IsEmpty() || !playing) {
        throw std::runtime_error(fmt::format("the course {} has no floor to frame", course));
    }
    Object& eye = World::I->Root().AddChild("CoursePicture");
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.layers = playing->layers;
    eye.rotation = ViewRotation(*plan);
    eye.position = FramingPosition(*plan, eye.rotation);
    Environment* environment = Environment::Newest();
    const std::optional<Vec2> haze =
        environment ? std::optional(ClearTheHaze(*plan, eye.position, *environment)) : std::nullopt;
    Bitmap picture = Renderer::I->Photograph(camera, CARD_SIZE);
    if (haze) {
        environment->fogStart = haze->x;
        environment->fogEnd = haze->y;
    }
    eye.Destroy();
    return picture;
}

Bitmap CourseVisit::FromTee(glm::ivec2 size) {
    const auto ready = [] {
        const Ref<CameraController>& cameras = CameraController::I;
        return cameras && cameras->flyoverFinished && !cameras->brain->IsBlending();
    };
    if (!driver.WaitUntil(ready, LONGEST_FLYOVER_SECONDS)) {
        throw std::runtime_error(fmt::format("the flyover of {} does not end", course));
    }
    return Renderer::I->Photograph(*CameraController::I->camera, size);
}

}  // namespace vantorel
