/*
 * Leads the player from the podium back to the menu. PreparePodium fills in the winners and sets
 * the first step; each press of the button then moves resultState on from Score to Gems to Clubs,
 * and FinishResult ends the chain. Steps can be left out: the shots lesson ends after the score,
 * and the clubs are shown only to players who have one and whose assets are not local.
 * FinishResult opens the final window, brings back the menu and closes the screen, in that order.
 */
#include "engine/core/Log.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/replay/ReplayV1.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/AnalyticsController.h"
#include "game/startup/DevelopOptions.h"
#include "game/startup/Loading.h"
#include "game/startup/loading/LoadingScenery.h"
#include "game/startup/loading/Podium.h"
#include "game/ui/hud/FinalResultWindow.h"
#include "game/ui/hud/result/Result.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/MenuActivator.h"
#include "game/ui/toolkit/sound/SoundController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

using Stages = OnboardingStage;

/// The seconds from the final result's opening to the menu's return, and from there to the screen's closing.
constexpr float CLOSING_STEP = 0.1f;

bool IsStageAmong(std::initializer_list<Stages> stages) {
    return std::ranges::any_of(stages, [](Stages stage) { return OnboardingController::I->Stage() == stage; });
}

// Puts the player into the same form as an opponent's replay, so that the podium can take either.
// Only the fields set here are filled in; there is no recording.
ReplayV1 DescribePlayer() {
    const TemporaryStorage& storage = *TemporaryStorage::I;
    ReplayV1 player;
    player.playerName = storage.Name;
    player.trophies = storage.Trophies;
    player.passPurchased = storage.PassPackClaimed;
    player.ballSkin = storage.GetCustomization(Enums::Customization::Ball);
    player.club = storage.GetCustomization(Enums::Customization::Club);
    player.clubLevel = storage.GetCustomization<Club>(Enums::Customization::Club, -1)->level;
    return player;
}

}  // namespace

// A press in any other state does nothing.
void Loading::Button_ProgressState() {
    if (resultState == ResultState::Score) {
        LeaveScoreStep();
    } else if (resultState == ResultState::Gems) {
        LeaveGemsStep();
    } else if (resultState == ResultState::Clubs) {
        SoundController::I->PlaySound(Enums::Sounds::Click);
        FinishResult();
    }
}

void Loading::FinishResult() {
    CancelPendingSteps();
    scenery->animateEffects = false;
    // The tutorial has no final result window: it claims the rewards and goes to the menu at once.
    if (IsStageAmong({Stages::ShotsAndTimeout})) {
        GameController::I->PlayerClaimedRewards();
        // Before the menu draws the next match, which would otherwise be given the tutorial's opponents.
        OnboardingController::I->GameFinished();
        MenuActivator::I->ShowMenu();
        scenery->Hide();
        Close();
        return;
    }
    OpenFinalResult();
    // The menu returns 0.1 seconds after the window opens, still behind this screen, which closes
    // 0.1 seconds later.
    pendingFade =
        Sequence(this).Wait(CLOSING_STEP).Call([] { MenuActivator::I->ShowMenu(); }).Wait(CLOSING_STEP).Call([this] {
            Close();
        });
}

void Loading::FinishLoadingFromGame() {
    HandOverBall([] { OnboardingController::I->OnMenuLoaded(); });
}

void Loading::CoinsLevelEnded() {
    OnboardingController::I->SetSubStage(OnboardingController::SubStages::BallInHole);
}

void Loading::PreparePodium() {
    resultHand->SetActive(IsStageAmong({Stages::ShotsAndTimeout, Stages::FirstGame, Stages::SecondGame}));
    Helper::Translate(resultText, "TapToContinue");
    scenery->HideBalls();
    finalResult->Show();
    const ReplayV1 player = DescribePlayer();
    int place = 0;
    for (const int row : resultTable->GetWinningPlayers()) {
        // Row 0 is the player and row n is opponents[n - 1], so row 2 takes opponents[1]. A row
        // beyond the list, or one whose replay never came, gives a null winner but still takes up
        // its place.
        const bool isKnownOpponent = row > 0 && row <= std::ssize(opponents);
        finalResult->SetWinner(place++, row == 0 ? &player : isKnownOpponent ? opponents[row - 1].get() : nullptr);
    }
    // Set on each visit to the podium, so the steps begin anew after a match.
    resultState = ResultState::Score;
}

void Loading::LeaveScoreStep() {
    if (IsStageAmong({Stages::ShotsAndTimeout})) {
        resultHand->SetActive(false);
        AnalyticsController::Send("bots_success");
        FinishResult();
    } else {
        SoundController::I->PlaySound(Enums::Sounds::Click);
        resultTable->SetRewards();
        resultState = ResultState::Gems;
    }
}

void Loading::LeaveGemsStep() {
    if (IsStageAmong({Stages::Controls, Stages::FirstGame, Stages::SecondGame})) {
        resultHand->SetActive(false);
    }
    // Without a club there is no click here, and the result is finished directly. With one the
    // click is heard even if local assets skip the clubs' step.
    const bool hasClubs = TemporaryStorage::I->FirstClubUnlocked();
    if (hasClubs) {
        SoundController::I->PlaySound(Enums::Sounds::Click);
    }
    if (hasClubs && !DevelopOptions::I->AreAssetsLocal()) {
        finalResult->ShowClubs();
        resultState = ResultState::Clubs;
    } else {
        FinishResult();
    }
}

void Loading::OpenFinalResult() const {
    auto* window = SharedWindowManager::Open<FinalResultWindow>();
    // The failure is logged and no more: FinishResult goes on to show the menu and close the
    // screen.
    if (!window) {
        Log::Error("The final result window cannot open before the menu has loaded");
        return;
    }
    // A powerup lesson has one round and no ranking, so the first entry of gems is all there is to
    // show.
    if (OnboardingController::I->PowerupOnboarding()) {
        window->Init(0, GameController::I->gems.front(), 0, 0);
    } else {
        const ResultRow& row = resultTable->GetPlayerResult();
        window->Init(row.LastPosition, row.TotalGems(), row.GetCrowns(), row.Trophies);
    }
}

}  // namespace vantorel
