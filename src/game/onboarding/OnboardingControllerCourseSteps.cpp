/*
 * Performs the steps of the lessons that are played on a course. PerformCourseStep picks a method
 * by stage, and that method acts on the sub-stage, which SetSubStage has already stored. A step
 * shows its text or arrow, sets limits on the shot and the state of the power-up button, and then
 * waits for a match event, a tap or a timer to bring the next one. Some steps move on by
 * themselves, which calls the same method again before the outer call has finished.
 */
#include "game/course/aim/PullController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/LevelController.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/startup/AnalyticsController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/hud/Counter.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/hud/bar/ConsumablesUIController.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/menus/settings/NameChangeWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/sound/SoundController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr float WELCOME_SECONDS = 1.5f;
constexpr float PRAISE_SECONDS = 3;
constexpr float AFTER_HOLE_SECONDS = 2;
// The longest this dialog stays; a tap can end it sooner.
constexpr float COUNTER_DIALOG_SECONDS = 5;
constexpr float TUTORIAL_HAND_SECONDS = 3;
constexpr float BALL_RESET_SECONDS = 3;

constexpr int JUMP_BUTTON = 0;
constexpr int GHOST_BUTTON = 1;
constexpr int SUPER_AIM_BUTTON = 2;

/// In canvas units from the top: over the sky, clear of the ball, the hand over it and the buttons.
constexpr float HIGH_DIALOG_DEPTH = 200;

/// In canvas units from the bottom: above the hand that points down at a power-up button.
constexpr float BUTTON_DIALOG_HEIGHT = 520;

OnboardingOverlay& Overlay() {
    return *OnboardingOverlay::I;
}

// The dialog's place is counted from the middle of the screen, upwards. At a height of 1920 the
// text lands at 960 - 200 = 760 above the middle.
void Say(const std::string& text) {
    Overlay().ShowWindow(text, false);
    Overlay().PlaceDialog(Helper::GetScreenHeight() / 2 - HIGH_DIALOG_DEPTH);
}

void Praise() {
    Say("WellDone");
    SoundController::I->PlayIngameSound(Enums::IngameSounds::WellDone);
}

void Hide() {
    Overlay().Deactivate(false);
}

void PointAtCounter(const std::string& text) {
    SoundController::I->PlaySound(Enums::Sounds::ClickInfo);
    Overlay().ShowArrowAndWindow({&Counter::I->GetObject()}, text, false, true, true);
}

void PointAtPowerup(int button, const std::string& text) {
    // The bar is turned to its main page first, so that the arrow is not aimed at a button while
    // another page is open.
    BottomBarGame::I->SetPage(BottomBarGame::Pages::Main);
    SoundController::I->PlaySound(Enums::Sounds::ClickInfo);
    Overlay().ShowArrowAndWindow({&ConsumablesUIController::I->GetButton(button)}, text, true, false, true);
    // The same count from the middle, but from the lower edge: at a height of 1920 this gives 520
    // - 960 = -440, below the middle.
    Overlay().PlaceDialog(BUTTON_DIALOG_HEIGHT - Helper::GetScreenHeight() / 2);
}

void ShowCounter(bool shown) {
    Counter::I->GetObject().SetActive(shown);
}

// Reads the first entry of the shot list, so the list must not be empty. PerformSuperAimStep calls
// this on each of its steps.
int FirstRoundShots() {
    return GameController::I->shots.front();
}

}  // namespace

// What each step of the lessons on a course does: the practice course, the tutorial match and the power-up lessons.

void OnboardingController::PerformCourseStep(Stages lesson) {
    switch (lesson) {
    case Stages::Controls:
        PerformPracticeStep();
        break;
    case Stages::ShotsAndTimeout:
        PerformTutorialMatchStep();
        break;
    case Stages::PowerupJump:
        PerformJumpStep();
        break;
    case Stages::PowerupMagnet:
        PerformGhostStep();
        break;
    case Stages::PowerupSuperAim:
        PerformSuperAimStep();
        break;
    default:
        break;
    }
}

void OnboardingController::Follow(float seconds, SubStages from, SubStages to) {
    // Copied now, because the member may hold another lesson when the time is up. If the Counter
    // dialog opens and a tap skips it after 2 seconds, the timer at 5 seconds finds PullOrRotate
    // and leaves it alone.
    const std::optional<Stages> lesson = stage;
    Delay(seconds, [this, lesson, from, to] {
        if (stage == lesson && subStage == from) {
            SetSubStage(to);
        }
    });
}

void OnboardingController::PerformPracticeStep() {
    switch (subStage) {
    case SubStages::Welcome:
        OnOverlayDisplayed.Raise(true);
        Say("Welcome");
        SoundController::I->PlayIngameSound(Enums::IngameSounds::Welcome);
        Follow(WELCOME_SECONDS, SubStages::Welcome, SubStages::PullOrRotate);
        break;
    case SubStages::PullOrRotate:
        Say("DragAndRelease");
        ShowHandOnBall(true);
        break;
    case SubStages::PulledOrRotated:
        Hide();
        OnOverlayDisplayed.Raise(false);
        break;
    case SubStages::BallShot:
        Praise();
        // Repeated here because a shot with less than a full pull goes from PullOrRotate straight
        // to BallShot and misses the step that ends the dimming.
        OnOverlayDisplayed.Raise(false);
        Delay(PRAISE_SECONDS, [] { Hide(); });
        break;
    case SubStages::BallInHole:
        AnalyticsController::Send("tutorial_shot");
        Delay(AFTER_HOLE_SECONDS, [] {
            // Opening may yield no window, and then there is nothing to set up.
            if (auto* window = SharedWindowManager::Open<NameChangeWindow>()) {
                window->Init(true);
            }
        });
        break;
    default:
        break;
    }
}

void OnboardingController::PerformTutorialMatchStep() {
    switch (subStage) {
    case SubStages::Counter:
        // Paused while the counter is explained. The tap and the timer both lead to PullOrRotate,
        // which lets the level run again.
        LevelController::I->Pause(false);
        PointAtCounter("GetBallInHole");
        Follow(COUNTER_DIALOG_SECONDS, SubStages::Counter, SubStages::PullOrRotate);
        break;
    case SubStages::PullOrRotate:
        LevelController::I->Unpause(false);
        Hide();
        // Gives the player a while to try alone. ShowHandOnBall shows nothing if the player is
        // aiming or the ball is moving by then.
        Delay(TUTORIAL_HAND_SECONDS, [this] { ShowHandOnBall(true); });
        break;
    case SubStages::CounterExplained:
        // Holds only while this dialog is open: CounterCanExplain takes it back, whether a tap,
        // the last second or the end of the game brought that step.
        Overlay().SetOnTopOfLoading(true);
        PointAtCounter("TimeoutCounter");
        break;
    case SubStages::CounterCanExplain:
        Overlay().SetOnTopOfLoading(false);
        Overlay().Deactivate(true);
        break;
    default:
        break;
    }
}

void OnboardingController::PerformJumpStep() {
    PlayerController& player = *PlayerController::I;
    switch (subStage) {
    case SubStages::PowerupUnlocked:
        // From here a tap on the button switches the power-up on, and PowerupActivated then leads
        // to PullOrRotate.
        powerupState = PowerupStates::Unlocked;
        PointAtPowerup(JUMP_BUTTON, "TapOnPowerupJump");
        ShowCounter(false);
        break;
    case SubStages::PullOrRotate:
        Hide();
        // Said first, as a camera that already faces the hole moves the lesson on at once.
        Say("PowerupJumpTutorial");
        ShowHandOnBall(true);
        break;
    case SubStages::PulledOrRotated:
        Hide();
        Praise();
        Delay(PRAISE_SECONDS, [] { Hide(); });
        // Only a shot at full strength leaves the ball while the jump is taught.
        player.fireOnlyWithPercentage = PullController::FULL_FORCE;
        break;
    case SubStages::BallShot:
        ShowHandOnBall(false);
        // Calls this method again with None, which does nothing, and then goes on below. At None
        // the hand is no longer asked for, so it does not return when the ball stops.
        SetSubStage(SubStages::None);
        player.fireOnlyWithPercentage = 0;
        powerupState = PowerupStates::Normal;
        break;
    case SubStages::BallInHole:
        FinishPowerupLesson(AFTER_HOLE_SECONDS);
        break;
    default:
        break;
    }
}

void OnboardingController::PerformGhostStep() {
    switch (subStage) {
    case SubStages::LevelMachineReady:
        // This step belongs to the menu: BeginMenuLesson sets it, and the lesson goes on at
        // PowerupUnlocked once its level is ready.
        SharedWindowManager::Open<LevelEntryWindow>();
        break;
    case SubStages::PowerupUnlocked:
        PointAtPowerup(GHOST_BUTTON, "TapOnPowerupMagnet");
        ShowCounter(false);
        powerupState = PowerupStates::Unlocked;
        break;
    case SubStages::PullOrRotate:
        Hide();
        Say("PowerupMagnetTutorial2");
        break;
    case SubStages::BallShot:
        Hide();
        Praise();
        powerupState = PowerupStates::Normal;
        // The step stays at BallShot while the praise shows. No hand appears meanwhile, since
        // ShowHandOnBall leaves this lesson out.
        Delay(PRAISE_SECONDS, [this] {
            Hide();
            ShowCounter(true);
            SetSubStage(SubStages::None);
        });
        break;
    case SubStages::BallInHole:
        FinishPowerupLesson(0);
        break;
    default:
        break;
    }
}

void OnboardingController::PerformSuperAimStep() {
    PlayerController& player = *PlayerController::I;
    // PullOrRotate comes twice in this lesson: with 0 shots it asks for an overpowered shot, and
    // after the button has been tapped it explains the aim and lifts that limit.
    const bool isFirstShot = FirstRoundShots() == 0;
    switch (subStage) {
    case SubStages::PullOrRotate:
        if (isFirstShot) {
            ShowCounter(false);
            OnOverlayDisplayed.Raise(true);
            Say("PowerupSuperAimTutorial2");
            player.fireOnlyWithOverpower = true;
        } else {
            Hide();
            Say("PowerupSuperAimTutorial");
            player.fireOnlyWithOverpower = false;
            UIController::I->SetHideBallRing(false);
        }
        ShowHandOnBall(true);
        break;
    case SubStages::BallShot:
        // The shot just made is already counted, so 1 means the practice shot, which leaves the
        // button locked. After the next one the power-up is back to normal use.
        if (FirstRoundShots() == 1) {
            OnOverlayDisplayed.Raise(false);
        } else {
            powerupState = PowerupStates::Normal;
        }
        ShowHandOnBall(false);
        Hide();
        SetSubStage(SubStages::None);
        break;
    case SubStages::BallReset:
        if (!isFirstShot) {
            Say("PowerupSuperAimTutorial3");
            // Hidden while the text shows. The second PullOrRotate brings the ring back.
            UIController::I->SetHideBallRing(true);
            Follow(BALL_RESET_SECONDS, SubStages::BallReset, SubStages::PowerupUnlocked);
        }
        break;
    case SubStages::PowerupUnlocked:
        powerupState = PowerupStates::Unlocked;
        PointAtPowerup(SUPER_AIM_BUTTON, "TapOnPowerupSuperAim");
        break;
    case SubStages::BallInHole:
        FinishPowerupLesson(AFTER_HOLE_SECONDS);
        break;
    default:
        break;
    }
}

// With 0 seconds the end comes at once, within the step itself; otherwise it is delayed so that
// the ball can be seen in the hole first.
void OnboardingController::FinishPowerupLesson(float seconds) {
    const auto finish = [this] {
        ShowCounter(true);
        // The lesson's final window opens over the menu, so a course started before the menu has none.
        if (menuLoaded) {
            Loading::I->FinishResult();
        }
    };
    if (seconds > 0) {
        Delay(seconds, finish);
    } else {
        finish();
    }
}

}  // namespace vantorel
