// Photographs one course in the real game, for its picture on the level machine and the trophy road.
#include <fmt/format.h>

#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/Environment.h"
#include "engine/scene/World.h"
#include "game/course/layout/CoursePlan.h"

namespace vantorel {
namespace {

constexpr char USAGE[] = "usage: vantorel-pictures PLAYER_FOLDER COURSE OUT.png";
constexpr char LAUNCH_TIME[] = "2026-03-11T15:00:00";

/// The size of a course card, in pixels.
constexpr glm::ivec2 PICTURE_SIZE{512, 384};

/// Enough for the obstacles to be under way and the ball to rest on the tee.
constexpr double SETTLE_SECONDS = 1;

/// In degrees: how far the camera looks down, and how far round from behind the tee it stands.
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
    for (int corner = 0; corner < 8; ++corner) {
        corners.push_back({corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                           corner & 4 ? bounds.max.z : bounds.min.z});
    }
    return corners;
}

/// Backs away from the middle until every corner is in the frame.
Vec3 FramingPosition(const CoursePlan& plan, Quat rotation) {
    const float aspect = static_cast<float>(PICTURE_SIZE.x) / PICTURE_SIZE.y;
    const float spreadY = std::tan(glm::radians(FIELD_OF_VIEW) * 0.5f);
    const Vec2 spread{spreadY * aspect, spreadY};
    const Vec3 forward = rotation * FORWARD;
    const std::vector<Vec3> corners = Corners(plan.bounds);
    const auto fits = [&](Vec3 eye) {
        return std::ranges::all_of(corners, [&](Vec3 corner) {
            const Vec3 seen = glm::conjugate(rotation) * (corner - eye);
            return seen.z > 0 && std::abs(seen.x) <= spread.x * seen.z && std::abs(seen.y) <= spread.y * seen.z;
        });
    };
    float distance = DISTANCE_STEP;
    while (distance < MOST_DISTANCE && !fits(plan.bounds.Center() - forward * distance)) {
        distance += DISTANCE_STEP;
    }
    return plan.bounds.Center() - forward * distance;
}

/// From a card's height the haze would veil the course, so it begins beyond the floor's far edge.
void ClearTheHaze(const CoursePlan& plan, Vec3 eye) {
    Environment* environment = Environment::Newest();
    if (!environment) {
        return;
    }
    float farthest = 0;
    for (const Vec3 corner : Corners(plan.bounds)) {
        farthest = std::max(farthest, glm::distance(corner, eye));
    }
    const float span = environment->fogEnd - environment->fogStart;
    environment->fogStart = std::max(environment->fogStart, farthest);
    environment->fogEnd = environment->fogStart + span;
}

void Photograph(const std::filesystem::path& playerFolder, const std::string& course,
                const std::filesystem::path& file) {
    std::filesystem::create_directories(playerFolder);
    std::filesystem::remove(playerFolder / "save.db");
    GameLaunch launch;
    launch.dataFolder = playerFolder;
    // The developers' start has no intro, and no menu that would cover the course.
    launch.settings = {"developMenu=true"};
    launch.simulatedTime = FromLocal(*ParseLocalTime(LAUNCH_TIME));
    Driver driver(launch);
    driver.StartCourse(course);
    driver.Wait(SETTLE_SECONDS);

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
    ClearTheHaze(*plan, eye.position);
    // A photograph needs a GL context, which comes with a hidden window.
    driver.game.Window();
    if (!Renderer::I->Photograph(camera, PICTURE_SIZE).SavePng(file)) {
        throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    }
}

}  // namespace
}  // namespace vantorel

int main(int argc, char** argv) {
    if (argc != 4) {
        vantorel::Log::Error("{}", vantorel::USAGE);
        return EXIT_FAILURE;
    }
    try {
        vantorel::Photograph(argv[1], argv[2], argv[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        vantorel::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
