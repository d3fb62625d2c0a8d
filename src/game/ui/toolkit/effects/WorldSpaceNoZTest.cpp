/*
 * Marks the material of the models under the listed parents to be drawn on top, once at the start,
 * so a model added later is left out.
 */
#include "game/ui/toolkit/effects/WorldSpaceNoZTest.h"

#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(WorldSpaceNoZTest);

void WorldSpaceNoZTest::Describe(Fields& fields) {
    fields.Require("uiElementsParents", uiElementsParents);
}

void WorldSpaceNoZTest::Start() {
    for (const Ref<Object>& parent : uiElementsParents) {
        for (Model* model : parent->GetAllInChildren<Model>()) {
            model->material.onTop = true;
        }
    }
}

}  // namespace vantorel
