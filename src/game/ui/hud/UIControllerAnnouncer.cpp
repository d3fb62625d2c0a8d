/*
 * Puts the HUD's announcements on screen and runs the start of a round and its countdown around
 * them. Announce fills one shared label and plays the animator's "In"; the text goes again through
 * Withdraw, through the timer of AnnounceBriefly or when RestartGameUI plays "Out". Because the
 * label is shared, a later text replaces an earlier one, and a routine that has waited must check
 * that its own still stands. BeginRound gives the signal for play, after "Ready" or at once when
 * the announcer is skipped.
 */
#include <fmt/format.h>

#include "engine/animation/SequencePlayer.h"
#include "engine/ui/graphics/InterfaceParticles.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Club.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/Counter.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

// How long each announcement stands.
constexpr float READY_SECONDS = 1.5f;
constexpr float START_SECONDS = 0.5f;
constexpr float BOOSTED_SECONDS = 1.5f;
constexpr float BRIEF_SECONDS = 3;

// Holds the start back only in the ShotsAndTimeout stage, until its sub-stage is PullOrRotate.
bool IsLessonReadyForPlay() {
    const OnboardingController& onboarding = *OnboardingController::I;
    return onboarding.Stage() != OnboardingStage::ShotsAndTimeout ||
           onboarding.SubStage() == OnboardingController::SubStages::PullOrRotate;
}

bool IsClubBoosted() {
    if (GameController::I->IsPlayingCustom() || !OnboardingController::I->IsAfterStage(OnboardingStage::BattlePass)) {
        return false;
    }
    const Club* club = TemporaryStorage::I->GetCustomization<Club>(Enums::Customization::Club, -1);
    const Level* level = TemporaryStorage::I->GeneratedLevels.at(GameController::GetCurrentRoundIndex());
    return club && level && club->IsGoodAt(level->element);
}

}  // namespace

Routine UIController::ShowStartLevelUI(bool skipAnnouncer) {
    if (skipAnnouncer) {
        PlaceAndShowBallRing();
        BeginRound();
        co_return;
    }
    co_await Until(IsLessonReadyForPlay);
    Announce(Helper::Translate("Ready"));
    SoundController::I->PlayIngameSound(Enums::IngameSounds::Ready);
    PlaceAndShowBallRing();
    co_await Seconds(READY_SECONDS);
    SoundController::I->PlayIngameSound(Enums::IngameSounds::Go);
    Announce(Helper::Translate("Start"));
    BeginRound();
    // BeginRound came first, so play is already open while "Start" stands for this half second.
    co_await Seconds(START_SECONDS);
    Withdraw(Helper::Translate("Start"));
}

Routine UIController::ShowStartedUI() {
    if (!IsClubBoosted()) {
        co_return;
    }
    Announce(Helper::Translate("Boosted"));
    boostedParticles->Play();
    SoundController::I->PlayIngameSound(Enums::IngameSounds::Boosted);
    co_await Seconds(BOOSTED_SECONDS);
    Withdraw(Helper::Translate("Boosted"));
}

void UIController::ShowOutOfMoves() {
    AnnounceBriefly(Helper::Translate("OutOfMoves"));
}

void UIController::StartCountdown(std::function<void()> onCountdownDone) {
    counter->StartCountdown([this, onCountdownDone = std::move(onCountdownDone)] {
        if (onCountdownDone) {
            onCountdownDone();
        }
        // Comes after the caller's callback, so "TimeOut" replaces a text announced there. It has
        // no timer and stands until another text or RestartGameUI.
        SetBallRingShown(false);
        Announce(Helper::Translate("TimeOut"));
    });
}

void UIController::StopCountdown() {
    counter->StopCountdown();
}

void UIController::PauseCountdown() {
    counter->CountdownPaused = true;
}

void UIController::ContinueCountdown() {
    counter->CountdownPaused = false;
}

void UIController::RestartGameUI() {
    resultUIAnimator->Play("Out");
    SetBallRingShown(false);
    counter->Reset();
}

void UIController::Announce(std::string text) {
    // The timer of an earlier brief announcement may still be running and would wipe the new text.
    clearAnnouncement.Stop();
    shotsText->text = std::move(text);
    resultUIAnimator->Play("In");
}

void UIController::AnnounceBriefly(std::string text) {
    Announce(std::move(text));
    clearAnnouncement = Delay(BRIEF_SECONDS, [this] { shotsText->text.clear(); });
}

void UIController::Withdraw(const std::string& text) {
    // If "Boosted" comes up within the 0.5 seconds of "Start", the label no longer reads "Start"
    // and the newer text is left alone.
    if (shotsText->text == text) {
        resultUIAnimator->Play("Out");
    }
}

void UIController::OnBallInHole() {
    if (OnboardingController::I->Stage() != OnboardingStage::Controls) {
        AnnounceBriefly(fmt::format("{} {}!", Helper::Translate("HoleIn"), GameController::I->GetRoundShots()));
    }
}

void UIController::BeginRound() {
    // Set before the event is raised, so that a handler that leads to OnAimEnd finds the round
    // begun.
    levelStartCountdownDone = true;
    levelStartCountdownDoneEvent.Raise();
}

}  // namespace vantorel
