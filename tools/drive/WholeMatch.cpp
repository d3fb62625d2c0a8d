/*
 * Plays a match from the home screen and back by alternating waits with single actions. The golfer
 * shoots whenever a shot is possible until the results are up, then the rewards are tapped away
 * until the game is back in its menu. Waits and taps are bounded, and running out of them throws.
 */
#include "drive/WholeMatch.h"

#include <fmt/format.h>

#include "engine/platform/SaveFile.h"
#include "engine/ui/InterfaceNode.h"
#include "game/data/OnboardingStage.h"
#include "game/match/GameController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/result/Result.h"
#include "game/ui/hud/result/ResultRow.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel::WholeMatch {
namespace {

using GameState = GameController::GameState;

// In seconds.
constexpr double LONGEST_WAIT_FOR_TURN = 180;

bool IsIn(GameState state) {
    return GameController::I->gameState == state;
}

void Require(bool holds, std::string_view what) {
    if (!holds) {
        throw std::runtime_error(fmt::format("waited in vain for {}", what));
    }
}

void PlayRounds(Driver& driver) {
    // Waits for either, since after the last shot no further one comes.
    const auto isWanted = [] { return Driver::CanShoot() || IsIn(GameState::Results); };
    while (!IsIn(GameState::Results)) {
        Require(driver.WaitUntil(isWanted, LONGEST_WAIT_FOR_TURN), "the next shot or the podium");
        // The wait may also have ended on the results. If the golfer does not shoot, the loop
        // simply waits again.
        if (Driver::CanShoot()) {
            driver.golfer.Putt();
        }
    }
}

void ClaimRewards(Driver& driver) {
    for (int taps = 0; !IsIn(GameState::Menu); ++taps) {
        // Rounds without a button to tap count too, so this gives up after 30 pauses of 2 seconds,
        // about a minute of game time.
        Require(taps < MOST_TAPS, "the rewards");
        driver.Wait(Driver::SETTLING);
        TapOnward(driver);
    }
}

}  // namespace

void TapOnward(Driver& driver) {
    for (const InterfaceNode& node : InterfaceNode::List()) {
        if (node.tappable && (node.path.ends_with("/Continue") || node.path.ends_with("/Claim"))) {
            driver.Tap(Driver::Flip(node.rect.Center()));
            // One tap per call: it runs frames, after which the nodes on screen may be different
            // ones.
            return;
        }
    }
}

GameLaunch AfterLessons(GameLaunch launch) {
    launch.settings.clear();
    SaveFile save(launch.dataFolder);
    save.SetInt("onboarding_stage", static_cast<int>(OnboardingStage::OnboardingFinished));
    // The lesson of the trophy road has claimed its first rank.
    save.SetInt("TrophyRoadClaimed_0", 1);
    // The week's first match is behind the player, so the gems ladder does not open by itself over the home screen.
    save.SetInt("gems_played", 1);
    return launch;
}

void AwaitHome(Driver& driver) {
    Require(driver.WaitUntil(Driver::IsHomeUp, Driver::LONGEST_LAUNCH), "the home screen");
    driver.Wait(Driver::SETTLING);
    SharedWindowManager::CloseWindows();
    driver.Wait(Driver::SETTLING);
}

int Play(Driver& driver) {
    // The home screen must be up already, as after AwaitHome.
    HomeScreen::I->StartGame();
    PlayRounds(driver);
    driver.Wait(Driver::SETTLING);
    // The stored position counts from 0. It is read while the results are still up, before the
    // taps lead back to the menu.
    const int place = Loading::I->GetResult()->GetPlayerResult().LastPosition + 1;
    ClaimRewards(driver);
    AwaitHome(driver);
    return place;
}

}  // namespace vantorel::WholeMatch
