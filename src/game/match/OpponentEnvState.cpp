#include "game/match/OpponentEnvState.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(OpponentEnvState);

}  // namespace vantorel
