#pragma once

#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Pose.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "game/course/camera/DrawnFaces.h"

namespace vantorel {

class Fields;
class Model;
class Object;

/// Gets the play camera out of the way of whatever would hide the ball: a higher floor, such as a bridge, its rails and
/// posts, the pillars beneath it or an element. It stands higher, nearer or a little to one side of the usual offset,
/// whichever sees the ball with the least change; the yaw that the camera turns to is not touched.
class CameraDodge {
public:
    void Describe(Fields& fields);

    /// Once in each physics step, and where the view cuts. Gives the follow offset to take in place of `usual`, which
    /// is most often `usual`. The ball's `velocity` tells where it is about to be.
    Vec3 Choose(Vec3 ball, Vec3 velocity, float radius, float yaw, Vec3 usual);

    /// A new course or a ball set down afresh: nothing that hid the ball before counts.
    void Forget();

    /// Takes note of the course's scenery as it is drawn: the placed elements and props, which have no solid faces
    /// where they are tallest, and the faces of the rest.
    void Survey(const Object& course);

    /// The course has gone: lets go of all that Survey noted of it, and the memory with it.
    void Clear();

    /// A way to stand apart from the usual offset.
    struct Lean {
        /// Units higher.
        float raise = 0;

        /// Share of the usual distance along the ground.
        float pull = 1;

        /// Degrees about the ball.
        float nudge = 0;

        Vec3 Apply(Vec3 usual) const;
    };

private:
    bool IsUnderpass(Vec3 ball, Vec3 toEye) const;

    /// Whether the centre or the top of the ball shows from `ball` + `toEye`, and the camera there stands in the open.
    bool Sees(Vec3 ball, float radius, Vec3 toEye) const;
    /// Whether the way passes through a floor's slab, beneath its top.
    bool CrossesSlab(Vec3 from, Vec3 to) const;

    /// Whether the way passes through the box of a placed model, other than one that holds the ball, such as the
    /// windmill that it rolls through.
    bool CrossesPlaced(Vec3 ball, Vec3 from, Vec3 to) const;
    /// The same for a model that moves, where it is now.
    bool CrossesMoving(Vec3 ball, Vec3 from, Vec3 to) const;
    /// The least lean that sees the ball, and where it will be `ahead` if any does.
    std::optional<Lean> Search(Vec3 ball, Vec3 ahead, float radius, const Quat& heading, Vec3 usual) const;

    LayerMask floors;

    /// Colliders that hide the ball, beside what is drawn: the floors. A wall that stands taller than its rail, where a
    /// fast ball could take off, is not seen and hides nothing.
    LayerMask solids;

    /// A placed model's box, in its own space.
    struct Placed {
        Pose pose;
        Bounds box;
    };
    std::vector<Placed> placed;

    /// The placed models that slide, swing or roll.
    std::vector<Ref<Model>> moving;

    /// Everything else that is drawn and stays put: the lanes, their rails, posts and pillars.
    DrawnFaces drawn;

    /// Looks through beneath the floor.
    Vec3 lowOffset{0};

    std::optional<Lean> leaning;

    /// Physics steps for which the usual offset has seen the ball again while the camera still leans.
    int clearSteps = 0;
};

}  // namespace vantorel
