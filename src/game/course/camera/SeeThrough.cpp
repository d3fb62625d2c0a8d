/*
 * Moves one opacity, shared by all the models gathered at the start, toward the target that
 * WantedOpacity draws from the camera, the ball and a sphere round the element. The target is
 * full, faint or nothing.
 */
#include "game/course/camera/SeeThrough.h"

#include "engine/physics/Geometry.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"

namespace vantorel {
namespace {

constexpr float FADED_OPACITY = 0.16f;
// From full to faint takes 0.84 / 6 = 0.14 seconds.
constexpr float OPACITY_PER_SECOND = 6;

/// Nearer to the camera than this, even a faint element would veil the whole screen.
constexpr float VANISHING_RADII = 2.2f;

}  // namespace

REGISTER_COMPONENT(SeeThrough);

void SeeThrough::Describe(Fields& fields) {
    fields.Add("center", center);
    fields.Add("radius", radius);
}

void SeeThrough::Start() {
    for (Model* model : object->GetAllInChildren<Model>()) {
        if (!model->isStatic) {
            models.emplace_back(model);
        }
    }
}

void SeeThrough::LateUpdate() {
    const float wanted = WantedOpacity();
    // At rest the materials are not written at all.
    if (opacity == wanted) {
        return;
    }
    opacity = MoveTowards(opacity, wanted, OPACITY_PER_SECOND * GameTime::I->Delta());
    for (Model* model : models) {
        model->SetEnabled(opacity > 0);
        model->material.color.a = opacity;
        // Blending ends only at full opacity, or the change back would show as a jump.
        model->material.blend = opacity < 1 ? Blending::Blended : Blending::Opaque;
    }
}

float SeeThrough::WantedOpacity() const {
    if (!CameraController::I || !CameraController::I->flyoverFinished) {
        return 1;
    }
    const Pose pose = object->WorldPose();
    const Vec3 middle = pose.Apply(center);
    const Vec3 ball = PlayerController::I->GetPlayerPosition();
    const Vec3 eye = CameraController::I->camera->GetObject().WorldPosition();
    // Only the x scale counts, so the sphere fits an evenly scaled object.
    const float reach = radius * pose.scale.x;
    // The middle must lie on the camera's side of the ball; otherwise a sphere behind the ball but
    // reaching it would count as in the way.
    const bool isBetween = glm::dot(middle - ball, eye - ball) > 0;
    if (!isBetween || glm::distance(middle, NearestOnSegment(middle, ball, eye)) > reach) {
        return 1;
    }
    return glm::distance(middle, eye) < VANISHING_RADII * reach ? 0 : FADED_OPACITY;
}

}  // namespace vantorel
