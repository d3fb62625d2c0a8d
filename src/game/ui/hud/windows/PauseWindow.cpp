/*
 * Connects the two ways out of a pause: continuing hides the window and resumes the level, while
 * the menu button swaps this window for the QuitWindow.
 */
#include "game/ui/hud/windows/PauseWindow.h"

#include "engine/scene/Fields.h"
#include "game/course/round/LevelController.h"
#include "game/ui/hud/windows/QuitWindow.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {

REGISTER_COMPONENT(PauseWindow);

void PauseWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("continueButton", continueButton);
    fields.Require("menuButton", menuButton);
}

void PauseWindow::Start() {
    Window::Start();
    CloseOnRequest();
    continueButton->OnTap.Subscribe(this, &PauseWindow::Continue);
    menuButton->OnTap.Subscribe(this, &PauseWindow::AskToQuit);
}

void PauseWindow::Continue() {
    SetActive(false);
    LevelController::I->Unpause(true);
}

void PauseWindow::AskToQuit() {
    // The level is not resumed here; the pause lasts while the question is open, and
    // QuitWindow::Leave lifts it.
    SetActive(false);
    SharedWindowManager::Open<QuitWindow>();
}

}  // namespace vantorel
