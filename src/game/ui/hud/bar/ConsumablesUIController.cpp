/*
 * Arms and disarms power-ups from taps on the buttons, and charges the player for those armed when
 * the ball is shot. The flags in activeConsumables are the shared state: a tap changes one,
 * ToggleConsumable passes it on to the ball and UpdateConsumableButton draws it, so the flag has
 * to change first. A new level, a shot or a new lesson stage clears the flags through
 * ResetConsumables. The counts themselves live in TemporaryStorage, and during a lesson power-ups
 * cost nothing.
 */
#include "game/ui/hud/bar/ConsumablesUIController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/hud/bar/LargeButton.h"
#include "game/ui/menus/shop/BuyBoosterWindow.h"
#include "game/ui/toolkit/displays/UIPowerup.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

using PowerupStates = OnboardingController::PowerupStates;

// By power-up.
constexpr std::array LESSONS = {OnboardingStage::PowerupJump, OnboardingStage::PowerupMagnet,
                                OnboardingStage::PowerupSuperAim};
// Runs in the same order as LESSONS, since one index serves both; the power-up of the
// PowerupMagnet lesson is thus switched by SetGhostActive.
constexpr std::array BALL_SWITCHES = {&PlayerController::SetJumpActive, &PlayerController::SetGhostActive,
                                      &PlayerController::SetSuperAimActive};

struct Tone {
    LargeButton::Colors slab;
    Enums::Color badge;
};

constexpr Tone UNAVAILABLE{LargeButton::Colors::Grey, Enums::Color::Grey};
constexpr Tone READY{LargeButton::Colors::Green, Enums::Color::Green};
constexpr Tone ARMED{LargeButton::Colors::Yellow, Enums::Color::Yellow};

Enums::Powerup PowerupAt(int index) {
    return static_cast<Enums::Powerup>(index);
}

int CountOf(int index) {
    return TemporaryStorage::I->GetPowerupCount(PowerupAt(index));
}

bool IsLesson() {
    return OnboardingController::I->PowerupOnboarding();
}

bool IsTaught(int index) {
    return OnboardingController::I->Stage() == LESSONS.at(index);
}

// During the PowerupMagnet lesson every power-up is available, in the other lessons only the one
// being taught. Outside lessons the player's unlocks decide.
bool IsAvailable(int index) {
    if (IsLesson()) {
        return IsTaught(index) || OnboardingController::I->Stage() == OnboardingStage::PowerupMagnet;
    }
    return TemporaryStorage::I->IsPowerupUnlocked(PowerupAt(index));
}

// Normally a tap flips the flag. While this power-up is being taught and its state is not Normal,
// the state decides instead: in Unlocked a second tap leaves it armed, and in any other state a
// tap leaves it disarmed.
bool IsArmedAfterTap(int index, bool isArmed) {
    const PowerupStates state = IsTaught(index) ? OnboardingController::I->PowerupState() : PowerupStates::Normal;
    return state == PowerupStates::Normal ? !isArmed : state == PowerupStates::Unlocked;
}

}  // namespace

REGISTER_COMPONENT(ConsumablesUIController);

void ConsumablesUIController::Describe(Fields& fields) {
    fields.Require("buttons", buttons);
    fields.Require("uiBoosters", uiBoosters);
}

Object& ConsumablesUIController::GetButton(int index) const {
    return buttons.at(index)->GetObject();
}

void ConsumablesUIController::ButtonClicked(int index) {
    if (!BottomBarGame::I->EnableInteraction) {
        return;
    }
    // An empty stock leads to the shop, except in a lesson. Once the ball is holed, every tap
    // does, however many the player owns.
    if ((CountOf(index) <= 0 && !IsLesson()) || LevelController::I->playerInHole) {
        if (auto* window = SharedWindowManager::Open<BuyBoosterWindow>()) {
            window->Init(PowerupAt(index), false);
        }
        return;
    }
    activeConsumables.at(index) = IsArmedAfterTap(index, activeConsumables.at(index));
    UpdateConsumableButton(index);
    ToggleConsumable(index);
    OnboardingController::I->PowerupActivated();
}

void ConsumablesUIController::Start() {
    for (int index = 0; index < Enums::powerupCount; ++index) {
        buttons.at(index)->OnTap.Subscribe(this, [this, index] { ButtonClicked(index); });
        uiBoosters.at(index)->SetIcon(PowerupAt(index));
    }
    UpdateButtons();
    SceneController::I->gameLevelLoaded.Subscribe(this, &ConsumablesUIController::OnGameLevelLoaded);
    PlayerController::I->GetShootBallEvent().Subscribe(this, &ConsumablesUIController::OnBallShot);
    BuyBoosterWindow::OnBoosterBought.Subscribe(this, &ConsumablesUIController::OnBoosterBought);
    BottomBarGame::I->OnExpanded.Subscribe(this, &ConsumablesUIController::OnBarExpanded);
    OnboardingController::I->OnboardingStageChanged.Subscribe(this, &ConsumablesUIController::OnStageChanged);
}

void ConsumablesUIController::OnGameLevelLoaded() {
    DisarmBall();
    for (int index = 0; index < Enums::powerupCount; ++index) {
        // The locks must be set before UpdateButtons, which reads them to choose the colour and
        // the badge.
        buttons.at(index)->ToggleLock(!IsAvailable(index));
    }
    UpdateButtons();
    // The uses add up over the whole match, as Result reports them by round at its end, and start
    // afresh with the first round.
    if (GameController::GetCurrentRoundIndex() == 0) {
        PowerupsUsed = {};
    }
}

void ConsumablesUIController::OnBallShot() {
    // The ball drops its power-ups by itself, the magnet only when it comes to rest.
    ResetConsumables([this](int index) {
        if (!IsLesson()) {
            AddAndGetBooster(index, -1);
        }
    });
}

void ConsumablesUIController::OnBoosterBought(Enums::Powerup powerup, int amount) {
    AddAndGetBooster(static_cast<int>(powerup), amount);
    UpdateConsumableButton(static_cast<int>(powerup));
}

void ConsumablesUIController::OnBarExpanded() {
    // Taken only when the bar expands, so the plus signs follow the ball's state at that moment,
    // whereas ButtonClicked asks again at each tap.
    allowExtraPurchase = LevelController::I->playerInHole;
    UpdateButtons();
}

void ConsumablesUIController::OnStageChanged() {
    if (IsLesson()) {
        DisarmBall();
    }
}

void ConsumablesUIController::UpdateConsumableButton(int index) {
    LargeButton& button = *buttons.at(index);
    const int count = CountOf(index);
    const bool offersMore =
        TemporaryStorage::I->IsPowerupUnlocked(PowerupAt(index)) && !IsLesson() && (count <= 0 || allowExtraPurchase);
    const Tone usable = activeConsumables.at(index) ? ARMED : READY;
    // Grey wins over yellow: a button that is locked or leads to the shop does not look armed.
    const Tone tone = offersMore || button.IsLocked() ? UNAVAILABLE : usable;
    button.UpdateColor(tone.slab);
    uiBoosters.at(index)->SetColor(tone.badge);
    button.UpdateText(std::to_string(count));
    // The order ranks the badges, as each one that shows hides those before it. With 2 in stock
    // and an extra purchase allowed, the plus gives way to the count; with 0 the plus stays. In a
    // lesson the ribbon comes last and replaces the count.
    button.SetPlusActive(offersMore);
    button.SetTextActive(count > 0);
    button.SetFreeRibbonActive(IsLesson());
}

void ConsumablesUIController::UpdateButtons() {
    for (int index = 0; index < Enums::powerupCount; ++index) {
        UpdateConsumableButton(index);
    }
}

int ConsumablesUIController::AddAndGetBooster(int index, int value) {
    if (value < 0) {
        // The sign alone marks a use, so each call with a negative value counts once, whatever its
        // size. Purchases are positive and leave the tally alone.
        ++PowerupsUsed.at(GameController::GetCurrentRoundIndex());
    }
    TemporaryStorage::I->AddPowerup(PowerupAt(index), value);
    return CountOf(index);
}

void ConsumablesUIController::ToggleConsumable(int index) const {
    std::invoke(BALL_SWITCHES.at(index), *PlayerController::I, activeConsumables.at(index));
}

void ConsumablesUIController::ResetConsumables(const std::function<void(int)>& callback) {
    for (int index = 0; index < Enums::powerupCount; ++index) {
        // The flag is cleared before the callback, so ToggleConsumable tells the ball false. The
        // redraw comes after it and shows the count that OnBallShot has just lowered.
        if (std::exchange(activeConsumables.at(index), false)) {
            callback(index);
            UpdateConsumableButton(index);
        }
    }
}

void ConsumablesUIController::DisarmBall() {
    ResetConsumables([this](int index) { ToggleConsumable(index); });
}

}  // namespace vantorel
