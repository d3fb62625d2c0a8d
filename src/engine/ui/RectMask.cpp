/*
 * Works out a mask's opening; as y runs up, the bottom inset raises the low corner.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(RectMask);

void RectMask::Describe(Fields& fields) {
    fields.Add("inset", inset);
}

Rect RectMask::Opening(const Rect& rect) const {
    const Vec2 low = rect.min + Vec2(inset.x, inset.w);
    // Insets that overlap leave an empty opening, never an inverted one.
    return {low, glm::max(low, rect.max - Vec2(inset.z, inset.y))};
}

}  // namespace vantorel
