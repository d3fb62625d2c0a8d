/*
 * Directs the Camera on each LayOut: it tracks the virtual cameras, picks the one of highest
 * priority, blends towards it and raises Moved. With the brain off or no virtual camera on, the
 * Camera stays put and Moved isn't raised.
 */
#include "engine/render/camera/CameraBrain.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace vantorel {

REGISTER_COMPONENT(CameraBrain);

VirtualCamera* CameraBrain::Live() const {
    return live;
}

CameraBrain::Shot CameraBrain::ShotOf(const VirtualCamera& source) {
    const Pose pose = source.GetObject().DrawnPose();
    return {pose.position, pose.rotation, source.fieldOfView};
}

void CameraBrain::Create() {
    camera = &object->GetOrAdd<Camera>();
    World::I->LayOut.Subscribe(this, &CameraBrain::Direct);
}

void CameraBrain::Direct() {
    if (!IsOn() || VirtualCamera::All().empty()) {
        return;
    }
    const float seconds = GameTime::I->Delta();
    VirtualCamera* best = VirtualCamera::All().front();
    for (VirtualCamera* candidate : VirtualCamera::All()) {
        candidate->Track(seconds);
        // Ties go to the camera switched on later: of priorities 5, 7 and 7 the third wins.
        best = candidate->priority >= best->priority ? candidate : best;
    }
    if (best != live) {
        SwitchTo(*best);
    }
    // The exchange stands first so that a due cut is used up even when the blend time is zero.
    // That test also guards the division below.
    const bool cuts = std::exchange(isCutDue, false) || best->blendSeconds <= 0;
    blendShare = cuts ? 1 : Clamp01(blendShare + seconds / best->blendSeconds);
    if (outgoing) {
        // Follows the outgoing camera while it moves; once it is gone, the last shot remains as
        // the start.
        from = ShotOf(*outgoing);
    }
    Show(ShotOf(*best));
    Moved.Raise();
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    // IsBlending and `live` must be read before they are overwritten below.
    outgoing = IsBlending() ? nullptr : live.Get();
    from = {object->WorldPosition(), object->WorldRotation(), camera->fieldOfView};
    live = &next;
    blendShare = 0;
}

void CameraBrain::Show(const Shot& target) {
    const float eased = glm::smoothstep(0.0f, 1.0f, blendShare);
    // Blending the angles one by one keeps the horizon level.
    Vec3 angles = ToEuler(from.rotation);
    const Vec3 targetAngles = ToEuler(target.rotation);
    for (const int axis : {0, 1, 2}) {
        angles[axis] += DeltaAngle(angles[axis], targetAngles[axis]) * eased;
    }
    object->SetWorldPosition(glm::mix(from.position, target.position, eased));
    // Once the blend is over, the target's rotation is used exactly, without the detour through
    // angles.
    object->SetWorldRotation(IsBlending() ? FromEuler(angles) : target.rotation);
    camera->fieldOfView = glm::mix(from.fieldOfView, target.fieldOfView, eased);
}

}  // namespace vantorel
