#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

namespace vantorel {

class Fields;

/// Gets the play camera out of the way of a higher floor, such as a bridge, that would hide the ball.
class CameraDodge {
public:
    void Describe(Fields& fields);

    /// Once in each physics step. Gives the follow offset to take in place of `usual`, which is most often `usual`.
    Vec3 Choose(Vec3 ball, float speed, float yaw, Vec3 usual);

private:
    bool IsUnderpass(Vec3 ball, Vec3 toEye) const;
    bool IsHidden(Vec3 ball, Vec3 toEye) const;

    LayerMask floors;

    /// Looks through beneath the floor.
    Vec3 lowOffset{0};

    /// Looks down past its edge, where there is no room beneath.
    Vec3 steepOffset{0};
    bool dodging = false;
};

}  // namespace vantorel
