#include "game/course/layout/CustomTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(CustomTrigger);

void CustomTrigger::Describe(Fields& fields) {
    fields.Add("triggerTag", triggerTag);
}

void CustomTrigger::OnTriggerEntered(Collider& other) {
    if (triggerTag.empty() || other.HasTag(triggerTag)) {
        enterEvent.Raise();
    }
}

void CustomTrigger::OnTriggerLeft(Collider&) {
    exitEvent.Raise();
}

}  // namespace vantorel
