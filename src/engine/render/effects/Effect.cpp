/*
 * Adds the settings that effects share; derived effects call this from their own Describe.
 */
#include "engine/render/effects/Effect.h"

#include "engine/scene/Fields.h"

namespace vantorel {

void Effect::Describe(Fields& fields) {
    fields.Add("order", order);
    fields.Add("onTop", onTop);
}

}  // namespace vantorel
