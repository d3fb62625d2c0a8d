/*
 * Ties the parts of a course's hole to the names under which the scene's data gives them; all are
 * required. HoleController takes them from here once a level has loaded.
 */
#include "game/course/round/HoleComponentsContainer.h"

#include "engine/scene/Fields.h"
#include "game/course/camera/CameraAnchor.h"
#include "game/course/layout/CustomTrigger.h"
#include "game/course/round/HoleMagnet.h"

namespace vantorel {

REGISTER_COMPONENT(HoleComponentsContainer);

void HoleComponentsContainer::Describe(Fields& fields) {
    fields.Require("HoleGO", HoleGO);
    fields.Require("HoleTrigger", HoleTrigger);
    fields.Require("VeryNearHoleTrigger", VeryNearHoleTrigger);
    fields.Require("HoleMagnet", HoleMagnet);
    fields.Require("HoleBlocker", HoleBlocker);
    fields.Require("CameraAnchor", CameraAnchor);
    fields.Require("holeEffectParent", holeEffectParent);
}

}  // namespace vantorel
