/*
 * Makes an object take the pointer through its existing graphic, adding a hit area only without
 * one.
 */
#include "engine/ui/pointer/HitArea.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_ELEMENT(HitArea);

void HitArea::Ensure(Object& object) {
    if (Graphic* graphic = object.Get<Graphic>()) {
        graphic->takesPointer = true;
    } else {
        object.Add<HitArea>();
    }
}

}  // namespace vantorel
