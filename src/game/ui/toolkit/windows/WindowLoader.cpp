/*
 * At creation it switches on its direct children, while objects further down keep their own active
 * state.
 */
#include "game/ui/toolkit/windows/WindowLoader.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace vantorel {

REGISTER_COMPONENT(WindowLoader);

void WindowLoader::Create() {
    for (int index = 0; index < object->ChildCount(); ++index) {
        object->Child(index).SetActive(true);
    }
}

}  // namespace vantorel
