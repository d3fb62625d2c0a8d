#include "game/ui/menus/home/HomeScreen.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(HomeScreen);

}  // namespace vantorel
