#include "game/course/layout/CameraWork.h"

#include "engine/physics/Shapes.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/render/camera/DollyCart.h"
#include "game/course/camera/CameraAnchor.h"
#include "game/course/layout/CoursePlan.h"
#include "game/course/layout/LevelComponentsContainer.h"

namespace vantorel {
namespace {

// These count route points, which are about a unit apart.
constexpr std::size_t ANCHOR_SPACING = 3;
constexpr std::size_t NEAREST_LOOK = 4;
constexpr std::size_t FARTHEST_LOOK = 30;
constexpr int WAYPOINT_SPACING = 10;
constexpr int FLYOVER_BLUR = 26;
constexpr int FINAL_APPROACH = 36;

constexpr float ANCHOR_DEPTH = 3.2f;
constexpr float ANCHOR_HEIGHT = 2;
constexpr float WIDEST_REACH = 7;
constexpr float REACH_STEP = 0.5f;

/// A look must pass this far from the rails, so that it serves a ball beside the route too.
constexpr float LOOK_MARGIN = 0.8f;

/// The camera looks on past the end of a stretch, so that it does not swing round as the ball gets there.
constexpr float LOOK_PAST_LINK = 3;

const Vec3 FLYOVER_START{0, 4, -8};
constexpr float FLYOVER_HEIGHT = 17;
constexpr float FLYOVER_TRAIL = 15;
constexpr float FLYOVER_SPEED = 20;
constexpr float SHORTEST_FLYOVER = 2.2f;
constexpr float LONGEST_FLYOVER = 4.5f;

struct Lookout {
    Vec3 position;
    Vec3 forward;
    Vec3 target;
};

bool IsInPlainView(Vec3 from, Vec3 to, const FloorMap& floor) {
    const Vec3 aside = Normalized(glm::cross(UP, to - from)) * LOOK_MARGIN;
    return floor.Connects(from, to) && floor.Connects(from + aside, to) && floor.Connects(from - aside, to);
}

Vec3 Heading(const Route& route, std::size_t index) {
    const std::size_t from = route[index].isLink || index + 1 == route.size() ? index - 1 : index;
    return Normalized(Flat(route[from + 1].position - route[from].position));
}

Vec3 LookTarget(const Route& route, std::size_t from, const FloorMap& floor) {
    std::size_t to = from;
    while (to + 1 < route.size() && !route[to].isLink && to - from < FARTHEST_LOOK &&
           (to - from < NEAREST_LOOK || IsInPlainView(route[from].position, route[to + 1].position, floor))) {
        ++to;
    }
    const bool endsStretch = route[to].isLink || (to + 1 == route.size() && route[to].remaining > 0);
    return route[to].position + Heading(route, to) * (endsStretch ? LOOK_PAST_LINK : 0);
}

void AddLookouts(std::vector<Lookout>& lookouts, const Route& route, const FloorMap& floor) {
    std::vector<std::size_t> points;
    std::size_t sinceLink = 0;
    for (std::size_t index = 0; index + 1 < route.size(); ++index) {
        if (sinceLink % ANCHOR_SPACING == 0) {
            points.push_back(index);
        }
        sinceLink = route[index].isLink ? 0 : sinceLink + 1;
    }
    // Each look is sought on its own along the floor, which is slow enough to share between two threads.
    const std::size_t first = lookouts.size();
    lookouts.resize(first + points.size());
    const auto lookFrom = [&](std::size_t begin, std::size_t end) {
        for (std::size_t point = begin; point < end; ++point) {
            const std::size_t index = points[point];
            lookouts[first + point] = {route[index].position, Heading(route, index), LookTarget(route, index, floor)};
        }
    };
    const std::size_t half = points.size() / 2;
    BackgroundTask<void> secondHalf([&] { lookFrom(half, points.size()); });
    lookFrom(0, half);
    secondHalf.Take();
}

/// How far the floor goes on in a direction.
float Reach(Vec3 from, Vec3 direction, const FloorMap& floor) {
    float reach = REACH_STEP;
    for (Vec3 point = from; reach < WIDEST_REACH; reach += REACH_STEP) {
        const Vec3 next = point + direction * REACH_STEP;
        const std::optional<float> height = floor.HeightNear(next);
        if (!height || std::abs(*height - point.y) > REACH_STEP) {
            break;
        }
        point = Raised(Plan(next), *height);
    }
    return reach;
}

void AddAnchor(Object& parent, const Lookout& lookout, const FloorMap& floor) {
    Object& anchor = parent.AddChild("Anchor");
    anchor.position = lookout.position;
    anchor.rotation = LookRotation(lookout.forward);
    Object& target = anchor.AddChild("Target");
    target.SetWorldPosition(lookout.target);

    const Vec3 rightward = anchor.rotation * RIGHT;
    const float left = Reach(lookout.position, -rightward, floor);
    const float right = Reach(lookout.position, rightward, floor);
    BoxCollider& box = anchor.Add<BoxCollider>();
    box.isTrigger = true;
    box.center = RIGHT * (right - left) / 2.0f;
    box.size = {left + right, ANCHOR_HEIGHT, ANCHOR_DEPTH};
    anchor.Add<CameraAnchor>().target = &target;
}

/// The route with its bends ironed out. Beyond its ends it goes on straight.
Vec3 Blurred(const Route& route, int index) {
    const int last = static_cast<int>(route.size()) - 1;
    Vec3 sum{0};
    for (int near = index - FLYOVER_BLUR; near <= index + FLYOVER_BLUR; ++near) {
        const int within = std::clamp(near, 0, last);
        sum += route[within].position + Heading(route, within) * static_cast<float>(near - within);
    }
    return sum / (2.0f * FLYOVER_BLUR + 1);
}

}  // namespace

void BuildAnchors(const CoursePlan& plan, Object& root, LevelComponentsContainer& parts) {
    std::vector<Lookout> lookouts;
    for (const Route& branch : plan.branches) {
        AddLookouts(lookouts, branch, plan.floor);
    }
    const auto tee = std::ssize(lookouts);
    AddLookouts(lookouts, plan.route, plan.floor);
    // Later anchors win, so the safe way is shown wherever it is near. Only the tee's must come first.
    std::rotate(lookouts.begin(), lookouts.begin() + tee, lookouts.begin() + tee + 1);

    parts.cameraAnchorsParent = &root.AddChild("Anchors");
    for (const Lookout& lookout : lookouts) {
        AddAnchor(*parts.cameraAnchorsParent, lookout, plan.floor);
    }
}

void BuildFlyover(const CoursePlan& plan, Object& root, LevelComponentsContainer& parts) {
    const int last = static_cast<int>(plan.route.size()) - 1;
    const Vec3 lastHeading = Normalized(Flat(plan.hole - Blurred(plan.route, last - static_cast<int>(FLYOVER_TRAIL))));

    DollyPath& path = root.AddChild("Flyover").Add<DollyPath>();
    path.waypoints = {plan.tee + FLYOVER_START};
    for (int index = WAYPOINT_SPACING / 2; index < last - FINAL_APPROACH; index += WAYPOINT_SPACING) {
        path.waypoints.push_back(Blurred(plan.route, index) + UP * FLYOVER_HEIGHT);
    }
    // The last leg runs straight at the hole, which the camera then has in the middle of its view.
    const Vec3 end = plan.hole - lastHeading * FLYOVER_TRAIL + UP * FLYOVER_HEIGHT;
    path.waypoints.push_back(end - lastHeading * (WAYPOINT_SPACING / 2.0f));
    path.waypoints.push_back(end);

    parts.levelFlyoverPath = &path;
    parts.dollyCart = &path.GetObject().AddChild("Cart").Add<DollyCart>();
    parts.dollyCart->path = &path;
    parts.customFlyoverDuration =
        std::clamp(plan.route.front().remaining / FLYOVER_SPEED, SHORTEST_FLYOVER, LONGEST_FLYOVER);
}

}  // namespace vantorel
