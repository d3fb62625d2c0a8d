/*
 * Registers the block text element and the three witness components.
 */
#include "StandIns.h"

namespace vantorel {

REGISTER_ELEMENT(BlockText);
REGISTER_COMPONENT(PressWitness);
REGISTER_COMPONENT(ClickWitness);
REGISTER_COMPONENT(DragWitness);

}  // namespace vantorel
