#include "game/ui/menus/home/ApplicationQuitWindow.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(ApplicationQuitWindow);

}  // namespace vantorel
