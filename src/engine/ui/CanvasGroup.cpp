/*
 * Lists a group's fields and decides whether an object may be interacted with.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", alpha);
    fields.Add("interactable", interactable);
    fields.Add("blocksPointer", blocksPointer);
    fields.Add("ignoreParents", ignoreParents);
    fields.Add("stillBehind", stillBehind);
    fields.Add("cached", cached);
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    const CanvasGroup* group = InterfaceParts::Of(object).group;
    // The nearest group that forbids interaction or ignores its parents decides; otherwise the
    // search climbs on. With no such group up to the root, interaction is allowed.
    if (group && (!group->interactable || group->ignoreParents)) {
        return group->interactable;
    }
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace vantorel
