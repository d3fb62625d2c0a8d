#include "game/onboarding/HintTrigger.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(HintTrigger);

}  // namespace vantorel
