/*
 * Starts one delay on creation, which ends by destroying the whole object, not just this
 * component.
 */
#include "game/course/elements/FleetingEffect.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(FleetingEffect);

void FleetingEffect::Describe(Fields& fields) {
    fields.Add("seconds", seconds);
}

void FleetingEffect::Create() {
    Delay(seconds, [this] { object->Destroy(); });
}

}  // namespace vantorel
