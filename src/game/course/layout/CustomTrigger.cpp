#include "game/course/layout/CustomTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(CustomTrigger);

void CustomTrigger::Describe(Fields& fields) {
    fields.Add("triggerTag", triggerTag);
}

bool CustomTrigger::Admits(const Collider& other) const {
    return triggerTag.empty() || other.HasTag(triggerTag);
}

void CustomTrigger::OnTriggerEntered(Collider& other) {
    if (Admits(other)) {
        enterEvent.Raise();
    }
}

// Opponents' balls pass the hole too, and would take the player's ball out of its near zone as they leave it.
void CustomTrigger::OnTriggerLeft(Collider& other) {
    if (Admits(other)) {
        exitEvent.Raise();
    }
}

}  // namespace vantorel
