#include "game/course/camera/CameraDodge.h"

#include <algorithm>
#include <array>

#include "engine/physics/Physics.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "game/course/camera/SeeThrough.h"
#include "game/course/layout/CoursePlan.h"

namespace vantorel {
namespace {

/// Floors are sought from this height above the ball, so that a slope is not taken for a roof.
constexpr float PROBE_HEIGHT = 1.2f;
constexpr float FLOOR_REACH = 2.5f;
constexpr float ROOF_REACH = 4;

// In shares of the way from the ball to the eye. A roof just ahead of the ball hides the way on.
constexpr std::array PROBES{-0.4f, -0.2f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f};

/// Units. What stands this near the ball is the lane it rolls in, its rails or the element it passes through, which
/// a player sees it in and not behind.
constexpr float OWN_REACH = 0.7f;

/// Units of open air that the camera keeps beyond its eye, so that it never looks out of a wall or a slope.
constexpr float EYE_ROOM = 0.5f;

/// Units. The floors' colliders are their top faces alone, so the line of sight is sampled this often for a point
/// within the slab beneath one.
constexpr float SLAB_STRIDE = 0.8f;

/// The layout's group of the elements and props that are placed on a course.
constexpr std::string_view PLACED_GROUP = "Placed";

/// Physics steps for which the usual offset must see the ball before the camera goes back to it: a ball that runs
/// past a row of posts does not set the view rocking.
constexpr int STEPS_TO_RETURN = 25;

/// Where a rolling ball will be this soon, a new lean should see it too if any does.
constexpr float LOOK_AHEAD_SECONDS = 0.3f;

constexpr std::array RAISES{0.0f, 1.5f, 3.0f, 4.5f, 6.0f, -1.5f, -3.0f};
constexpr std::array PULLS{1.0f, 0.75f, 0.5f, 0.3f, 0.15f, 0.05f};
constexpr std::array LOW_SINKS{0.0f, -0.4f, -0.8f};
constexpr std::array NUDGES{0.0f, 12.0f, -12.0f, 24.0f, -24.0f, 36.0f, -36.0f};

/// How much a player notices each way of leaning: a unit and a half higher, a quarter nearer, or ten degrees to one
/// side; a camera that sinks toward the floor shows less of the lane and counts double.
float Change(const CameraDodge::Lean& lean) {
    const float rise = lean.raise > 0 ? lean.raise / 1.5f : -lean.raise / 0.75f;
    return rise + (1 - lean.pull) / 0.25f + std::abs(lean.nudge) / 10;
}

/// Every lean, the least change first.
std::vector<CameraDodge::Lean> Leans() {
    std::vector<CameraDodge::Lean> leans;
    for (const float raise : RAISES) {
        for (const float pull : PULLS) {
            for (const float nudge : NUDGES) {
                if (raise != 0 || pull != 1 || nudge != 0) {
                    leans.push_back({raise, pull, nudge});
                }
            }
        }
    }
    std::ranges::stable_sort(leans, {}, Change);
    return leans;
}

/// Whether the way passes through a model's box, which stands in `pose`, unless the box holds the ball.
bool CrossesBox(const Pose& pose, const Bounds& box, Vec3 ball, Vec3 from, Vec3 to) {
    const Vec3 start = pose.Unapply(from);
    const Vec3 way = pose.Unapply(to) - start;
    const Vec3 held = pose.Unapply(ball);
    if (glm::all(glm::greaterThanEqual(held, box.min)) && glm::all(glm::lessThanEqual(held, box.max))) {
        return false;
    }
    // The share of the way that lies within each pair of the box's faces, narrowed down axis by axis.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-6f) {
            if (start[axis] < box.min[axis] || start[axis] > box.max[axis]) {
                return false;
            }
            continue;
        }
        const float low = (box.min[axis] - start[axis]) / way[axis];
        const float high = (box.max[axis] - start[axis]) / way[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave;
}

const std::vector<CameraDodge::Lean> LEANS = Leans();

}  // namespace

Vec3 CameraDodge::Lean::Apply(Vec3 usual) const {
    const Vec3 along = Flat(usual) * pull;
    return AngleAxis(nudge, UP) * (along + UP * (usual.y + raise));
}

void CameraDodge::Describe(Fields& fields) {
    fields.Require("floors", floors);
    fields.Require("solids", solids);
    fields.Require("lowOffset", lowOffset);
}

void CameraDodge::Survey(const Object& course) {
    placed.clear();
    moving.clear();
    const Object* group = course.Find(PLACED_GROUP);
    std::vector<Model*> fixed;
    for (Model* model : course.GetAllInChildren<Model>()) {
        if (model->material.blend != Blending::Opaque || model->material.onTop || !model->GetMesh()) {
            continue;
        }
        const bool isPlaced = group && model->GetObject().IsWithin(*group);
        if (!model->isStatic) {
            // What fades while it stands in the way hides nothing.
            if (isPlaced && !model->GetObject().GetInParents<SeeThrough>()) {
                moving.emplace_back(model);
            }
        } else if (isPlaced) {
            placed.push_back({model->GetObject().WorldPose(), model->GetMesh()->GetBounds()});
        } else {
            fixed.push_back(model);
        }
    }
    drawn.Set(fixed);
}

void CameraDodge::Clear() {
    placed = {};
    moving = {};
    drawn = {};
    Forget();
}

void CameraDodge::Forget() {
    leaning.reset();
    clearSteps = 0;
}

Vec3 CameraDodge::Choose(Vec3 ball, Vec3 velocity, float radius, float yaw, Vec3 usual) {
    const Quat heading = AngleAxis(yaw, UP);
    if (IsUnderpass(ball, heading * lowOffset)) {
        // Beneath a bridge a pillar may stand in the way, which the camera steps round, or the slab may come low.
        for (const float sink : LOW_SINKS) {
            for (const float nudge : NUDGES) {
                const Vec3 low = Lean{sink, 1, nudge}.Apply(lowOffset);
                if (Sees(ball, radius, heading * low)) {
                    leaning.reset();
                    return low;
                }
            }
        }
    }
    if (Sees(ball, radius, heading * usual)) {
        clearSteps = leaning ? clearSteps + 1 : 0;
        if (clearSteps >= STEPS_TO_RETURN || (leaning && !Sees(ball, radius, heading * leaning->Apply(usual)))) {
            leaning.reset();
        }
    } else {
        clearSteps = 0;
        if (!leaning || !Sees(ball, radius, heading * leaning->Apply(usual))) {
            // Where no lean sees the ball, the last one holds: it is the way the ball went out of sight.
            const Vec3 ahead = ball + Flat(velocity) * LOOK_AHEAD_SECONDS;
            leaning = Search(ball, ahead, radius, heading, usual).value_or(leaning.value_or(Lean{}));
        }
    }
    return leaning ? leaning->Apply(usual) : usual;
}

std::optional<CameraDodge::Lean> CameraDodge::Search(Vec3 ball, Vec3 ahead, float radius, const Quat& heading,
                                                     Vec3 usual) const {
    // A lean that still sees the ball where it is about to be is not left behind at once by a ball that rolls on.
    std::optional<Lean> seesNow;
    for (const Lean& lean : LEANS) {
        const Vec3 toEye = heading * lean.Apply(usual);
        if (Sees(ball, radius, toEye)) {
            if (ahead == ball || Sees(ahead, radius, ball + toEye - ahead)) {
                return lean;
            }
            seesNow = seesNow.value_or(lean);
        }
    }
    return seesNow;
}

bool CameraDodge::IsUnderpass(Vec3 ball, Vec3 toEye) const {
    const auto meetsFloor = [&](float share, Vec3 direction, float reach) {
        return Physics::I->Raycast(ball + Flat(toEye) * share + UP * PROBE_HEIGHT, direction, reach, floors)
            .has_value();
    };
    const auto hasFloor = [&](float share) { return meetsFloor(share, -UP, FLOOR_REACH); };
    const auto isRoofed = [&](float share) { return meetsFloor(share, UP, ROOF_REACH) && hasFloor(share); };
    return hasFloor(1) && std::ranges::any_of(PROBES, isRoofed);
}

bool CameraDodge::CrossesSlab(Vec3 from, Vec3 to) const {
    const int steps = static_cast<int>(glm::distance(from, to) / SLAB_STRIDE) + 1;
    for (int step = 1; step <= steps; ++step) {
        const Vec3 point = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        if (Physics::I->Raycast(point, UP, CoursePlan::SLAB_DEPTH, floors)) {
            return true;
        }
    }
    return false;
}

bool CameraDodge::CrossesPlaced(Vec3 ball, Vec3 from, Vec3 to) const {
    return std::ranges::any_of(placed,
                               [&](const Placed& model) { return CrossesBox(model.pose, model.box, ball, from, to); });
}

bool CameraDodge::CrossesMoving(Vec3 ball, Vec3 from, Vec3 to) const {
    return std::ranges::any_of(moving, [&](const Ref<Model>& model) {
        return model && model->GetObject().IsActiveInHierarchy() &&
               CrossesBox(model->GetObject().WorldPose(), model->GetMesh()->GetBounds(), ball, from, to);
    });
}

bool CameraDodge::Sees(Vec3 ball, float radius, Vec3 toEye) const {
    const Vec3 eye = ball + toEye;
    const auto showsFrom = [&](Vec3 point) {
        const Vec3 way = Normalized(eye - point);
        const float length = glm::distance(point, eye) - OWN_REACH + EYE_ROOM;
        const Vec3 start = point + way * OWN_REACH;
        const Vec3 beyond = eye + way * EYE_ROOM;
        return !Physics::I->Raycast(start, way, length, solids) && !CrossesSlab(point, eye) &&
               !CrossesPlaced(ball, start, beyond) && !CrossesMoving(ball, start, beyond) &&
               !drawn.Cross(start, beyond);
    };
    return showsFrom(ball + UP * radius) || showsFrom(ball);
}

}  // namespace vantorel
