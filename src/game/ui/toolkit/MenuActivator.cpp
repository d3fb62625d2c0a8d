/*
 * Switches the menu's canvas and optional camera together, then tells the listeners of
 * ShownChanged; bringing the menu back also generates levels, once that event has been raised.
 */
#include "game/ui/toolkit/MenuActivator.h"

#include "engine/scene/Fields.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {

REGISTER_COMPONENT(MenuActivator);

void MenuActivator::Describe(Fields& fields) {
    fields.Require("menuCanvas", menuCanvas);
    fields.Add("menuCamera", menuCamera);
}

void MenuActivator::ShowMenu() {
    SetShown(true);
    TemporaryStorage::I->GenerateLevels(false, 1);
}

void MenuActivator::SetShown(bool shown) {
    if (menuCamera) {
        menuCamera->SetActive(shown);
    }
    menuCanvas->SetActive(shown);
    ShownChanged.Raise(shown);
}

}  // namespace vantorel
