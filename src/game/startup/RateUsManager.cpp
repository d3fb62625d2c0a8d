/*
 * Registers the component, which adds no behaviour of its own.
 */
#include "game/startup/RateUsManager.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(RateUsManager);

}  // namespace vantorel
