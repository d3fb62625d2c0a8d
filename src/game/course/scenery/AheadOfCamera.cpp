/*
 * Moves its object every frame to `distance` straight ahead of the newest camera, without turning
 * it, and leaves it in place while there is no camera.
 */
#include "game/course/scenery/AheadOfCamera.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(AheadOfCamera);

void AheadOfCamera::Describe(Fields& fields) {
    fields.Add("distance", distance);
}

void AheadOfCamera::Update() {
    if (const Camera* camera = Camera::Newest()) {
        object->SetWorldPosition(camera->GetObject().WorldPose().Apply(FORWARD * distance));
    }
}

}  // namespace vantorel
