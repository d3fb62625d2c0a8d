#include "game/ui/menus/shop/BuyKeysWindow.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(BuyKeysWindow);

}  // namespace vantorel
