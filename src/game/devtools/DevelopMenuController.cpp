/*
 * Drives the developers' start menu: entering the game, skipping straight to the main menu,
 * replaying onboarding and resetting stored state. Start fills the name field from
 * TemporaryStorage, and a submitted name goes back there. The two main-menu handlers share one
 * method, whose flag decides whether onboarding counts as finished before the menu opens.
 */
#include "game/devtools/DevelopMenuController.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/controls/InputField.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/BoostNerfManager.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/toolkit/buttons/DropDownMenu.h"

namespace vantorel {
namespace {

// Blank text leaves the stored name as it was. Outer spaces are cut, so "  Ann " is stored as
// "Ann".
void SubmitName(const std::string& text) {
    if (!IsBlank(text)) {
        TemporaryStorage::I->Name = std::string(Trim(text));
    }
}

void OnLoadingTestSelected(bool first) {
    Loading::I->ShowLevelLoading(first ? GameController::GameState::Menu : GameController::GameState::PlayingFirst);
}

void ResetMatchmaking() {
    Log::Info("Reset matchmaking");
    BoostNerfManager::I->Set5TrophiesNerf(false);
    BoostNerfManager::I->Set50TrophiesNerf(false);
    BoostNerfManager::I->Set100TrophiesNerf(false);
}

}  // namespace

REGISTER_COMPONENT(DevelopMenuController);

void DevelopMenuController::Describe(Fields& fields) {
    fields.Require("nameField", nameField);
    fields.Require("onboardingMenu", onboardingMenu);
    fields.AddHandler("OnMainMenuSelected", [this] { OnMainMenuSelected(false); });
    fields.AddHandler("OnDebugMenuSelected", [this] { OnMainMenuSelected(true); });
    fields.AddHandler("OnLevelSelectSelected", [] { UIController::I->OpenLevelSelect(); });
    fields.AddHandler("OnFirstLoadingTestSelected", [] { OnLoadingTestSelected(true); });
    fields.AddHandler("OnLaterLoadingTestSelected", [] { OnLoadingTestSelected(false); });
    fields.AddHandler("OnOnboardingSelected", [this] { OnOnboardingSelected(); });
    fields.AddHandler("OnDeletePrefsSelected", [] { TemporaryStorage::I->Reset(); });
    fields.AddHandler("ResetMatchmaking", ResetMatchmaking);
}

void DevelopMenuController::OnMainMenuSelected(bool skipIntro) {
    if (skipIntro) {
        // The flag is static, so other screens can read it without a reference to this component;
        // Destroyed clears it again.
        DebugMode = true;
        // The stage is set before the menu opens, so that code run by the opening already finds
        // onboarding finished.
        OnboardingController::I->SetLastStage(OnboardingStage::OnboardingFinished);
        UIController::I->OnMainMenuSelected(true);
    } else {
        UIController::I->EnterGame();
    }
}

void DevelopMenuController::OnOnboardingSelected() {
    // The selected item's number is cast to the stage as it is, so the menu's entries must follow
    // the values of OnboardingStage.
    OnboardingController::I->InitOnboarding(static_cast<OnboardingStage>(onboardingMenu->SelectedItem));
}

void DevelopMenuController::Start() {
    // Filled before the subscription below, so that showing the stored name cannot reach
    // SubmitName.
    nameField->text = TemporaryStorage::I->Name;
    nameField->Submitted.Subscribe(this, SubmitName);
}

}  // namespace vantorel
