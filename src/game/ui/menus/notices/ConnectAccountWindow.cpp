/*
 * Registers a window that relies wholly on the Window base.
 */
#include "game/ui/menus/notices/ConnectAccountWindow.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(ConnectAccountWindow);

}  // namespace vantorel
