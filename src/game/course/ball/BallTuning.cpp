/*
 * Lists the ball's tuning values as named fields, each under the name of its member, so a renamed
 * member needs its string here looked at too.
 */
#include "game/course/ball/BallTuning.h"

#include "engine/scene/Fields.h"

namespace vantorel {

void BallTuning::Describe(Fields& fields) {
    fields.Add("stopVelocity", stopVelocity);
    fields.Add("stopVelocityOnIce", stopVelocityOnIce);
    fields.Add("dragDefault", dragDefault);
    fields.Add("angularDragDefault", angularDragDefault);
    fields.Add("massDefault", massDefault);
    fields.Add("dragDownhill", dragDownhill);
    fields.Add("angularDragDownhill", angularDragDownhill);
    fields.Add("massFlying", massFlying);
    fields.Add("dragFlying", dragFlying);
    fields.Add("angularDragFlying", angularDragFlying);
    fields.Add("dragSand", dragSand);
    fields.Add("angularDragSand", angularDragSand);
    // Ice has no angular value of its own: one drag serves for rolling and spinning alike.
    // BallRules::NextIceDrag returns this value for a fast ball and raises the drag from there
    // once the ball is slow.
    fields.Add("dragIce", dragIce);
    fields.Add("dragChemical", dragChemical);
    fields.Add("angularDragChemical", angularDragChemical);
    fields.Add("dragWater", dragWater);
    fields.Add("angularDragWater", angularDragWater);
    fields.Add("massRiver", massRiver);
    // Serves as both dampings in a river, where BallRules fills the pair from this one value.
    fields.Add("dragRiver", dragRiver);
    fields.Add("sandForcePenalty", sandForcePenalty);
    fields.Add("chemicalForcePenalty", chemicalForcePenalty);
    fields.Add("springJumpForce", springJumpForce);
    fields.Add("springSpeedBumpThr", springSpeedBumpThr);
    fields.Add("springSpeedBumpForce", springSpeedBumpForce);
    fields.Add("speedBoostForce", speedBoostForce);
    // Scales a shot only while noFrictionMovement is on.
    fields.Add("noFrictionStrengthModifier", noFrictionStrengthModifier);
    fields.Add("groundAngleStopThreshold", groundAngleStopThreshold);
    fields.Add("noFrictionMovement", noFrictionMovement);
}

}  // namespace vantorel
