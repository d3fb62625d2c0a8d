/*
 * Fits root canvases to the screen and converts between screen pixels and the local space of
 * objects.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"

namespace vantorel {

REGISTER_ELEMENT(Canvas);

void Canvas::Describe(Fields& fields) {
    fields.Add("sortOrder", sortOrder);
    fields.Add("overrideSorting", overrideSorting);
    fields.Add("takesPointer", takesPointer);
    fields.Add("clipsToColumn", clipsToColumn);
}

float Canvas::PixelsPerUnit() {
    const Vec2 fit = Interface::ScreenSize() / REFERENCE_SIZE;
    // The smaller ratio lets the whole reference area fit: a 1920 by 1080 screen gives 0.5625,
    // from its height.
    return std::min(fit.x, fit.y);
}

void Canvas::FitToScreen() {
    const Vec2 screen = Interface::ScreenSize();
    object->scale = Vec3(PixelsPerUnit());
    // A 1080 by 2400 screen gives a height of 2400 units; a wide one stays at 1920.
    object->size = {REFERENCE_SIZE.x, std::max(REFERENCE_SIZE.y, REFERENCE_SIZE.x * screen.y / screen.x)};
    object->position = Vec3(screen * 0.5f, 0);
}

void Canvas::Create() {
    // Asks from the parent upward, so it does not find itself. Nested canvases are neither fitted
    // nor registered.
    if (!object->Parent()->GetInParents<Canvas>()) {
        FitToScreen();
        Interface::I->AddRoot(*this);
    }
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
    return object.WorldPose().Unapply(Vec3(screenPoint, 0));
}

Vec2 LocalToScreen(const Object& object, Vec2 localPoint) {
    return object.WorldPose().Apply(Vec3(localPoint, 0));
}

Rect ScreenBounds(const Pose& pose, const Rect& rect) {
    const Vec2 center = pose.Apply(Vec3(rect.Center(), 0));
    const Vec2 half = rect.Size() * Vec2(pose.scale) * 0.5f;
    // Adds up how far each rotated half side reaches. Turned by 90 degrees, halves of 2 and 1
    // reach 1 across and 2 up.
    const Vec2 reach = glm::abs(pose.rotation * Vec3(half.x, 0, 0)) + glm::abs(pose.rotation * Vec3(0, half.y, 0));
    return {center - reach, center + reach};
}

Rect ScreenBounds(const Object& object) {
    return ScreenBounds(object.WorldPose(), object.LocalRect());
}

}  // namespace vantorel
