/*
 * Builds the View that the world is drawn with and converts between world points and screen
 * pixels. All of it rests on Spread, so picking and drawing agree for the same frame size.
 */
#include "engine/render/camera/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

constexpr float REFERENCE_ASPECT = 9.0f / 16;
constexpr float LEAST_DEPTH = 1e-4f;

}  // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("nearClip", nearClip);
    fields.Add("farClip", farClip);
    fields.Add("layers", layers);
}

View Camera::ViewOn(Vec2 frameSize, float range) const {
    // The frustum's edges are measured on the near plane, hence the scaling by nearClip.
    const Vec2 half = Spread(frameSize) * nearClip;
    return {object->DrawnPose(), glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip), range};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 screen = Input::I->ScreenSize();
    const Pose eye = object->DrawnPose();
    const Vec3 seen = glm::conjugate(eye.rotation) * (point - eye.position);
    // Keeps the sign but never lets the divisor reach zero for a point level with the eye.
    const float depth = std::copysign(std::max(std::abs(seen.z), LEAST_DEPTH), seen.z);
    return {(Vec2(seen) / (Spread(screen) * depth) + 1.0f) * 0.5f * screen, seen.z};
}

SightLine Camera::ScreenToRay(Vec2 point) const {
    const Vec2 screen = Input::I->ScreenSize();
    const Pose eye = object->DrawnPose();
    return {eye.position, eye.rotation * Normalized(Vec3((point / screen * 2.0f - 1.0f) * Spread(screen), 1))};
}

Vec2 Camera::Spread(Vec2 frameSize) const {
    const float aspect = frameSize.x / frameSize.y;
    // Below 9:16 the height grows to hold the width: at aspect 0.45 the factor is 1.25, and 0.45 *
    // 1.25 is again 0.5625.
    const float height = std::tan(glm::radians(fieldOfView) * 0.5f) * std::max(1.0f, REFERENCE_ASPECT / aspect);
    return {height * aspect, height};
}

}  // namespace vantorel
