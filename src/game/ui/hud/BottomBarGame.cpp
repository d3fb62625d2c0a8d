/*
 * Runs the bar under a match: its height, its pages, the pause, the dimming behind lessons and the
 * emote bubbles. Create notes the authored height, and a delayed Init measures the laid-out one,
 * collapses the bar and only then subscribes to buttons and round events. When a round ends for
 * the player, the bar opens and the score goes to Loading, while the opponents' scores follow from
 * their own events. Two flags steer much of this: `expanded`, which changes as a movement begins,
 * and EnableInteraction, which comes on once a Reload has finished.
 */
#include "game/ui/hud/BottomBarGame.h"

#include <limits>

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/OpponentController.h"
#include "game/match/emotes/EmotesManager.h"
#include "game/onboarding/OnboardingController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/EmoteBubble.h"
#include "game/ui/hud/bar/EmoteButtonGame.h"
#include "game/ui/hud/bar/LargeButton.h"
#include "game/ui/hud/windows/QuitWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/MiddleButton.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr float INIT_DELAY = 0.1f;

constexpr Color DIMMER_COLOR{21 / 255.0f, 21 / 255.0f, 25 / 255.0f, 206 / 255.0f};
constexpr float DIMMER_SETTLED_ALPHA = 0.7f;
constexpr float DIMMER_FADE_SECONDS = 1;

// While this holds, Pause(bool) refuses to open the settings.
bool IsLessonHoldingTheRound() {
    const OnboardingController& onboarding = *OnboardingController::I;
    return onboarding.Stage() == OnboardingStage::PowerupSuperAim &&
           onboarding.SubStage() == OnboardingController::SubStages::PowerupUnlocked;
}

/// Under the lessons' dark only what a lesson points at takes a tap: a page opened there could not be closed, and
/// would hide the power-up button that a lesson points at.
bool IsUnderLessonsDark() {
    return OnboardingOverlay::I && OnboardingOverlay::I->IsDarkening();
}

bool MayLeaveMatch() {
    const OnboardingController& onboarding = *OnboardingController::I;
    return onboarding.LastStage() == OnboardingStage::OnboardingFinished && !onboarding.PowerupOnboarding();
}

// Balls count from the player's, opponents from 0, so ball 2 belongs to opponents[1].
bool IsInHole(int ballIndex) {
    return ballIndex == EmotesManager::PLAYER_BALL
               ? LevelController::I->playerInHole
               : MatchController::I->opponents.at(ballIndex - 1)->opponentInHoleFired;
}

// The setting holds the truth and the button follows it. A tap flips only the setting, whose
// Changed event then updates the button, so a change made elsewhere shows as well. The setting is
// captured by reference and must outlive the button's subscriptions.
void BindToggle(LargeButton& toggle, Saved<bool>& setting) {
    toggle.SetIsOn(setting);
    toggle.OnTap.Subscribe(&toggle, [&setting] { setting = !setting; });
    setting.Changed.Subscribe(&toggle, [&toggle, &setting] { toggle.SetIsOn(setting); });
}

}  // namespace

REGISTER_COMPONENT(BottomBarGame);

void BottomBarGame::Describe(Fields& fields) {
    fields.Add("expandSpeed", expandSpeed);
    fields.Require("expandButtonOverlay", expandButtonOverlay);
    fields.Require("expandArrow", expandArrow);
    fields.Require("overlay", overlay);
    fields.Require("bottomBarPages", bottomBarPages);
    fields.Require("overlays", overlays);
    fields.Require("mainEmotesButton", mainEmotesButton);
    fields.Require("mainSettingsButton", mainSettingsButton);
    fields.Require("settingsExitButton", settingsExitButton);
    fields.Require("settingsCloseButton", settingsCloseButton);
    fields.Require("emotesCloseButton", emotesCloseButton);
    fields.Require("settingsVibrationsButton", settingsVibrationsButton);
    fields.Require("settingsMusicButton", settingsMusicButton);
    fields.Require("settingsSoundsButton", settingsSoundsButton);
    fields.Require("emoteButtons", emoteButtons);
    fields.Require("emotes", emotes);
}

void BottomBarGame::Reload(std::function<void()> done) {
    expandButtonOverlay->SetActive(false);
    // Interaction comes back only when the collapse completes, and before `done` runs, so `done`
    // already finds the bar usable.
    ExpandResult(false, false, true, [this, done = std::move(done)] {
        EnableInteraction = true;
        if (done) {
            done();
        }
    });
    // Emotes and the exit button are read afresh on each Reload, so a changed selection or a
    // finished onboarding shows from the next round on.
    for (int slot = 0; slot < std::ssize(emoteButtons); ++slot) {
        emoteButtons[slot]->SetEmote(TemporaryStorage::I->GetSelectedEmote(slot));
    }
    mainEmotesButton->GetObject().SetActive(TemporaryStorage::I->EmotesUnlocked);
    settingsExitButton->GetObject().SetActive(MayLeaveMatch());
    SetPage(Pages::Main);
}

void BottomBarGame::ExpandFullscreen(std::function<void()> done) {
    expandButtonOverlay->SetActive(false);
    ExpandResult(true, true, false, std::move(done));
}

// The one place that moves the bar. A collapse goes to height 0 whatever `fullScreen` says, and
// `fast` makes the tween last 0 seconds instead of setting the height directly, so `done` still
// comes through the tween's completion.
void BottomBarGame::ExpandResult(bool expand, bool fullScreen, bool fast, std::function<void()> done) {
    expanded = expand;
    expandArrow->scale.y = expand ? -1 : 1;
    const float openHeight = fullScreen ? Helper::GetScreenHeight() : ExpandedHeight;
    const auto report = [this] { OnExpanding.Raise(object->size.y); };
    // The former movement has to go first, or two tweens would pull at the same height when the
    // direction changes halfway.
    expandTween.Kill();
    // The height is reported on completion as well as on updates, so that listeners get the final
    // value too.
    expandTween = TweenHeight(object, expand ? openHeight : 0, fast ? 0 : expandSpeed)
                      .OnUpdate(this, report)
                      .OnComplete(this, report)
                      .OnComplete(this, std::move(done));
    // In a pause the tween leaves the scaled game time, so the bar does not depend on a clock that
    // the pause may hold.
    if (LevelController::I->paused) {
        expandTween.Unscaled();
    }
    OnExpanded.Raise(expanded);
    if (expand && fullScreen) {
        OnExpandedFullscreen.Raise();
    }
}

// A page's place in bottomBarPages is its value in Pages, so the objects must be assigned in that
// order: main, settings, emotes. Listeners of OnPageChanged read the new Page, but run before the
// page objects are switched.
void BottomBarGame::SetPage(Pages page) {
    Page = page;
    OnPageChanged.Raise();
    for (std::size_t index = 0; index < bottomBarPages.size(); ++index) {
        bottomBarPages[index]->SetActive(static_cast<Pages>(index) == page);
    }
}

// Closing is not refused, so a pause can be left whatever state the onboarding is in. The overload
// without an argument makes none of these tests.
void BottomBarGame::Pause(bool pause) {
    // Behind a loading screen, a pause would stop the loading with its page out of sight.
    if (!pause) {
        Unpause();
    } else if (EnableInteraction && !IsLessonHoldingTheRound() && !IsUnderLessonsDark()) {
        Pause();
    }
}

void BottomBarGame::Pause() {
    // The back key can come in mid-pull, and the release must not shoot from behind the pause.
    PlayerController::I->pullController->CancelAim();
    SetPage(Pages::Settings);
    LevelController::I->Pause(true);
    overlay->SetActive(true);
}

void BottomBarGame::Unpause() {
    SetPage(Pages::Main);
    LevelController::I->Unpause(true);
    overlay->SetActive(false);
}

// Switching on starts at once at an alpha of 206/255, about 0.81, and settles to 0.7 within a
// second. Switching off fades from the present alpha to 0. The main page comes first, because the
// settings button is locked while a lesson is up.
void BottomBarGame::ToggleGameplayOverlay(bool active) {
    if (active) {
        SetPage(Pages::Main);
    }
    mainSettingsButton->SetInteractable(!active);
    for (Image* dimmer : overlays) {
        // Without this, a fade-out still under way would complete later and deactivate a dimmer
        // that has just been switched on again.
        KillTweens(dimmer);
        if (active) {
            dimmer->GetObject().SetActive(true);
            dimmer->color = DIMMER_COLOR;
        }
        TweenFade(dimmer, active ? DIMMER_SETTLED_ALPHA : 0, DIMMER_FADE_SECONDS)
            .Ease(Ease::OutCubic)
            .OnComplete(dimmer, [dimmer, active] { dimmer->GetObject().SetActive(active); });
    }
}

// An emote for a ball that is already in the hole is dropped.
void BottomBarGame::DisplayEmote(const Emote& emote, int ballIndex) {
    if (!IsInHole(ballIndex)) {
        emotes.at(ballIndex)->Play(emote);
    }
}

// An opponent without a replay has no score to report. Row 0 of the table is the player's, so
// opponent 0 goes to row 1.
void BottomBarGame::SetOpponentResult(const OpponentController& opponent) {
    if (!opponent.replay) {
        return;
    }
    const int round = GameController::GetCurrentRoundIndex();
    Loading::I->SetScore(round, opponent.opponentIndex + 1, opponent.replay->shots, opponent.replay->timeToHole,
                         opponent.gemsCollected.at(round), opponent.replayDidTimeout);
}

// Runs at the end of the grace period and takes in those opponents too who had already reported on
// holing out.
void BottomBarGame::SetOpponentResult() {
    for (const OpponentController* opponent : MatchController::I->opponents) {
        SetOpponentResult(*opponent);
    }
}

void BottomBarGame::Create() {
    I = this;
    // Holds the authored height for now. With 300 here and 260 after the layout, Init leaves an
    // offset of 40.
    SafeAreaOffset = object->RectSize().y;
    Delay(INIT_DELAY, [this] { Init(); });
}

void BottomBarGame::Start() {
    PlayerController::I->GetPullForceChanged().Subscribe(this, [this](int force, bool) { OnPullForceChanged(force); });
    PlayerController::I->GetShootBallEvent().Subscribe(this, &BottomBarGame::OnBallShot);
}

void BottomBarGame::Init() {
    // Has to be measured before Reload, which shrinks the rectangle to 0. Every later opening that
    // is not full screen uses this height.
    ExpandedHeight = object->RectSize().y;
    SafeAreaOffset -= ExpandedHeight;
    Reload();
    WireButtons();
    ListenToRound();
    ToggleGameplayOverlay(false);
}

void BottomBarGame::WireButtons() {
    // A tap begun just before a lesson's dark ends under it.
    mainEmotesButton->OnTap.Subscribe(this, [this] {
        if (!IsUnderLessonsDark()) {
            SetPage(Pages::Emotes);
        }
    });
    // Both settings buttons go through Pause(bool), so a tap meets the same refusals as any other
    // wish to pause.
    mainSettingsButton->OnTap.Subscribe(this, [this] { Pause(true); });
    settingsCloseButton->OnTap.Subscribe(this, [this] { Pause(false); });
    settingsExitButton->OnTap.Subscribe(this, &BottomBarGame::OpenQuitWindow);
    emotesCloseButton->OnTap.Subscribe(this, [this] { SetPage(Pages::Main); });
    BindToggle(*settingsVibrationsButton, TemporaryStorage::I->Vibrations);
    BindToggle(*settingsMusicButton, TemporaryStorage::I->Music);
    BindToggle(*settingsSoundsButton, TemporaryStorage::I->Sounds);
}

void BottomBarGame::ListenToRound() {
    SceneController::I->gameLevelLoaded.Subscribe(this, &BottomBarGame::OnGameLevelLoaded);
    // Holing out and the end of the grace period can both come in one round. SetPlayerResult sorts
    // that out itself.
    HoleController::I->ballInHole.Subscribe(this, [this] { StartRoutine(SetPlayerResult()); });
    LevelController::I->gracePeriodEnded.Subscribe(this, [this] {
        StartRoutine(SetPlayerResult());
        SetOpponentResult();
    });
    for (OpponentController* opponent : MatchController::I->opponents) {
        opponent->opponentInHole.Subscribe(this, [this](const OpponentController& holed) { SetOpponentResult(holed); });
    }
    EmotesManager::EmoteSent.Subscribe(this, &BottomBarGame::DisplayEmote);
    OnboardingController::I->OnOverlayDisplayed.Subscribe(this, &BottomBarGame::ToggleGameplayOverlay);
}

void BottomBarGame::OnGameLevelLoaded() {
    // A directly chosen course has no loading screen to bring the bar down after the last match.
    if (expanded && GameController::I->IsPlayingCustom() && !OnboardingController::I->PowerupOnboarding()) {
        Reload();
    }
}

// A shot closes any open page and is counted for the current round in Loading.
void BottomBarGame::OnBallShot() {
    SetPage(Pages::Main);
    Loading::I->AddPlayerShots(GameController::GetCurrentRoundIndex());
}

void BottomBarGame::OnPullForceChanged(int force) {
    for (Image* dimmer : overlays) {
        if (dimmer->GetObject().IsActive()) {
            // The stronger the pull, the clearer the course: no force gives an alpha of about
            // 0.81, half of FULL_FORCE about 0.4 and full force 0. Inactive dimmers are left
            // alone, as no lesson is showing them.
            dimmer->color.a = DIMMER_COLOR.a * (1 - static_cast<float>(force) / PullController::FULL_FORCE);
        }
    }
}

void BottomBarGame::OpenQuitWindow() const {
    if (EnableInteraction) {
        SharedWindowManager::Open<QuitWindow>();
    }
}

// Opens the bar and hands over the player's score once a round. ExpandResult sets `expanded`
// before the first wait, so a second start in the same round returns here. Custom games get no
// result table.
Routine BottomBarGame::SetPlayerResult() {
    if (expanded || GameController::I->IsPlayingCustom()) {
        co_return;
    }
    expandButtonOverlay->SetActive(true);
    ExpandResult(true, false, false);
    // The scores are read a frame later, so that changes made by other listeners to the same event
    // are included.
    co_await NextFrame();
    const GameController& game = *GameController::I;
    const int round = GameController::GetCurrentRoundIndex();
    const bool isHoled = LevelController::I->playerInHole;
    // A player who has not holed out gets the greatest float, which no real time exceeds.
    const float time = isHoled ? PlayerController::I->GetTimeToHole() : std::numeric_limits<float>::max();
    Loading::I->SetScore(round, 0, game.shots.at(round), time, game.gems.at(round), !isHoled);
}

}  // namespace vantorel
