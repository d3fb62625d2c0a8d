#include "game/match/OpponentController.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(OpponentController);

}  // namespace vantorel
