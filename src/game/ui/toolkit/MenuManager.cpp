/*
 * Publishes itself as the shared instance unless one is already set.
 */
#include "game/ui/toolkit/MenuManager.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(MenuManager);

void MenuManager::Create() {
    if (!Instance) {
        Instance = this;
    }
}

}  // namespace vantorel
