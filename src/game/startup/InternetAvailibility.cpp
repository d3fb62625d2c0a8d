/*
 * Registers the component, whose methods are all inline in its header.
 */
#include "game/startup/InternetAvailibility.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(InternetAvailibility);

}  // namespace vantorel
