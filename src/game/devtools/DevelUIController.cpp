/*
 * Connects the developers' in-match buttons to the game, ball and UI singletons. Describe binds
 * each handler name to a lambda, and the singletons are looked up at the press, not when the names
 * are bound. The four panel handlers share TogglePanel, which leaves at most one panel showing.
 */
#include "game/devtools/DevelUIController.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/match/GameController.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {

REGISTER_COMPONENT(DevelUIController);

void DevelUIController::Describe(Fields& fields) {
    fields.Require("clubPanel", clubPanel);
    fields.Require("elementsPanel", elementsPanel);
    fields.Require("waterPanel", waterPanel);
    fields.Require("testsPanel", testsPanel);
    fields.AddHandler("OnRestartBall", [] { GameController::I->ResetGame(false); });
    fields.AddHandler("OnRewindBall", [] { PlayerController::I->RewindBall(); });
    fields.AddHandler("OnShowLevelSelect", [] { UIController::I->OpenLevelSelect(); });
    fields.AddHandler("ToggleClubPanel", [this] { TogglePanel(clubPanel); });
    fields.AddHandler("ToggleElementsPanel", [this] { TogglePanel(elementsPanel); });
    fields.AddHandler("ToggleWaterPanel", [this] { TogglePanel(waterPanel); });
    fields.AddHandler("ToggleTestsPanel", [this] { TogglePanel(testsPanel); });
}

void DevelUIController::TriggerBallRewindAnimation(float halfDuration) {
    Log::Info("TRIGGER BALL REWIND ANIMATION");
    UIController::I->TriggerBallRewindAnimation(halfDuration);
}

// Each panel's state is read before SetActive changes it, which is what lets a second press close
// a panel. With water showing, a press for club hides water and shows club, while a press for
// water leaves all four hidden.
void DevelUIController::TogglePanel(const Object* chosen) {
    for (Object* panel : {clubPanel, elementsPanel, waterPanel, testsPanel}) {
        panel->SetActive(panel == chosen && !panel->IsActive());
    }
}

}  // namespace vantorel
