/*
 * Records that the player agreed to rate the game, then closes the window.
 */
#include "game/ui/menus/notices/RateUsWindow.h"

#include "engine/scene/Fields.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {

REGISTER_COMPONENT(RateUsWindow);

void RateUsWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("rateUsButton", rateUsButton);
}

void RateUsWindow::Create() {
    Window::Create();
    rateUsButton->OnTap.Subscribe(this, [this] {
        // Set before closing, so code that reacts to the closing already finds the flag true.
        TemporaryStorage::I->RateUsAccepted = true;
        SetActive(false);
    });
}

}  // namespace vantorel
