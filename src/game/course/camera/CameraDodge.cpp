#include "game/course/camera/CameraDodge.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

/// Units a second. No dodge begins for a faster ball, which is soon in the open again.
constexpr float FASTEST_BALL = 3;

/// Floors are sought from this height above the ball, so that a slope is not taken for a roof.
constexpr float PROBE_HEIGHT = 1.2f;
constexpr float FLOOR_REACH = 2.5f;
constexpr float ROOF_REACH = 4;

// In shares of the way from the ball to the eye. A roof just ahead of the ball hides the way on.
constexpr std::array PROBES{-0.4f, -0.2f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f};

/// The line of sight must pass this far above a floor, to clear its rails.
constexpr float RAIL_CLEARANCE = 1.2f;

}  // namespace

void CameraDodge::Describe(Fields& fields) {
    fields.Require("floors", floors);
    fields.Require("lowOffset", lowOffset);
    fields.Require("steepOffset", steepOffset);
}

Vec3 CameraDodge::Choose(Vec3 ball, float speed, float yaw, Vec3 usual) {
    if (!dodging && speed > FASTEST_BALL) {
        return usual;
    }
    const Quat heading = AngleAxis(yaw, UP);
    const bool ducks = IsUnderpass(ball, heading * lowOffset);
    dodging = ducks || IsHidden(ball, heading * usual);
    if (!dodging) {
        return usual;
    }
    return ducks ? lowOffset : steepOffset;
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

bool CameraDodge::IsHidden(Vec3 ball, Vec3 toEye) const {
    const Vec3 start = ball + UP * PROBE_HEIGHT;
    const Vec3 sight = ball + toEye - UP * RAIL_CLEARANCE - start;
    return Physics::I->Raycast(start, sight, glm::length(sight), floors).has_value();
}

}  // namespace vantorel
