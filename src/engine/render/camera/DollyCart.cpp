/*
 * Places its object at a share of a DollyPath and turns it along the path, at Start and on each
 * SetPathPosition.
 */
#include "engine/render/camera/DollyCart.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(DollyCart);

void DollyCart::Describe(Fields& fields) {
    fields.Require("path", path);
    fields.Add("pathPosition", pathPosition);
}

void DollyCart::SetPathPosition(float share) {
    pathPosition = Clamp01(share);
    object->SetWorldPosition(path->PositionAt(pathPosition));
    object->SetWorldRotation(path->RotationAt(pathPosition));
}

}  // namespace vantorel
