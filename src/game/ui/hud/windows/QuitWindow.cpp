/*
 * Confirms leaving a match: once Start has connected the button, a tap on it ends the pause,
 * returns to the menu and hides the window.
 */
#include "game/ui/hud/windows/QuitWindow.h"

#include "engine/scene/Fields.h"
#include "game/match/GameController.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {

REGISTER_COMPONENT(QuitWindow);

void QuitWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("leaveButton", leaveButton);
}

void QuitWindow::Start() {
    Window::Start();
    CloseOnRequest();
    leaveButton->OnTap.Subscribe(this, &QuitWindow::Leave);
}

void QuitWindow::Leave() {
    // Lifted before the return to the menu is asked for.
    BottomBarGame::I->Unpause();
    GameController::I->ReturnToMenu();
    SetActive(false);
}

}  // namespace vantorel
