#pragma once

#include "drive/WholeMatch.h"
#include "engine/ui/Canvas.h"
#include "game/course/round/LevelController.h"
#include "game/startup/Loading.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/menus/road/TrophyRoadItem.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"
#include "support/GameTest.h"

namespace vantorel {

/// The whole game, played by pointer from a save whose lessons are finished.
class MatchTest : public GameTest {
protected:
    using GameState = GameController::GameState;

    /// Taps on windows before the player is back on a free home screen.
    static constexpr int MOST_WINDOW_TAPS = 60;

    MatchTest() { launch = WholeMatch::AfterLessons(launch); }

    static GameState State() { return GameController::I->gameState; }
    static std::vector<std::string> Windows() { return SharedWindowManager::OpenedWindowNames(); }
    static bool IsLoadingScreenShown() { return Find("LoadingScreen").IsActive(); }

    static bool CanTap(std::string_view pathEnding) {
        return std::ranges::any_of(InterfaceNode::List(), [pathEnding](const InterfaceNode& node) {
            return node.tappable && node.path.ends_with(pathEnding);
        });
    }

    /// Throws when it does not come about, which ends the test.
    void Await(std::string_view what, const std::function<bool()>& condition, double seconds = 15) {
        if (!driver->WaitUntil(condition, seconds)) {
            throw std::runtime_error(
                fmt::format("waited in vain for {}, under windows [{}]", what, fmt::join(Windows(), ", ")));
        }
    }

    /// Waits until a finger could reach it, and a moment more for it to come to rest.
    void TapWhenShown(std::string_view pathEnding) {
        Await(pathEnding, [pathEnding] { return CanTap(pathEnding); });
        driver->Wait(0.6);
        driver->Tap(pathEnding);
    }

    /// The player taps on through the windows, as a player who wants the home screen does: on the button that
    /// moves on where there is one, on the window itself elsewhere. The gems ladder, which opens by itself in a new
    /// week, is closed.
    void TapOnUntilHome() {
        for (int taps = 0; !IsHomeFree(); ++taps) {
            if (taps == MOST_WINDOW_TAPS) {
                throw std::runtime_error(fmt::format("windows [{}] stay", fmt::join(Windows(), ", ")));
            }
            if (State() == GameState::Menu && Windows().empty()) {
                // A fly-in, which takes no input.
                driver->Wait(1.5);
                continue;
            }
            const std::vector<InterfaceNode> nodes = InterfaceNode::List();
            const auto onward = std::ranges::find_if(nodes, [](const InterfaceNode& node) {
                return node.tappable &&
                       (node.path.ends_with("/Collect") || node.path.ends_with("/Claim") ||
                        node.path.ends_with("/Continue") || node.path.ends_with("GemsMadness/Panel/Close"));
            });
            driver->Tap(onward != nodes.end() ? Driver::Flip(onward->rect.Center()) : Vec2(270, 480));
            driver->Wait(1.5);
        }
    }

    static bool IsHomeFree() {
        return State() == GameState::Menu && Driver::IsHomeUp() && !HomeScreen::I->IsAnimatingRewards() &&
               Windows().empty();
    }

    /// Before the week's first match the gems ladder opens by itself once; the player closes it.
    void AwaitHome() {
        Await("the home screen", Driver::IsHomeUp);
        if (Windows() == std::vector<std::string>{"GemsMadnessWindow"}) {
            driver->Tap("GemsMadness/Panel/Close");
        }
        Await("the home screen", [] { return HomeScreen::I && CanTap("/Play") && Windows().empty(); });
        driver->Wait(2);
    }

    void Launch() {
        Start();
        AwaitHome();
    }

    /// Launches the game again and taps on through whatever the launch shows over the home screen, such as a chest
    /// whose opening the last run left under way.
    void Relaunch() {
        Start();
        Await("the home screen", Driver::IsHomeUp, Driver::LONGEST_LAUNCH);
        driver->Wait(2);
        TapOnUntilHome();
    }

    /// The first tap on the level machine's Play hurries its reels, and the second, once they rest, starts the match.
    void StartMatch() {
        TapWhenShown("Play");
        if (driver->WaitUntil([] { return HomeScreen::I->mainBar->GetCurrentScreen() == HomeScreen::TROPHY_ROAD; },
                              2)) {
            ClaimNewRanks();
            TapOnUntilHome();
            TapWhenShown("Tab2");
            driver->Wait(1);
            TapOnUntilHome();
            TapWhenShown("Play");
        }
        TapWhenShown("StartMatch");
        Await("the reels", [] { return !LevelEntryWindow::I || !LevelEntryWindow::I->IsGenerating(); });
        if (!Windows().empty()) {
            driver->Tap("StartMatch");
        }
    }

    /// On the trophy road, as Play leads there while the highest rank reached waits for its claim.
    void ClaimNewRanks() {
        for (int tries = 0; tries < 20 && (HomeScreen::I->CanClaimTrophyRoadRank || !Windows().empty()); ++tries) {
            driver->Wait(2);
            if (!Windows().empty()) {
                driver->Tap("Body/Claim");
                continue;
            }
            for (const TrophyRoadItem* card : Find("RoadView").GetAllInChildren<TrophyRoadItem>()) {
                if (card->GetState() == TrophyRoadItem::States::CanClaim && !card->IsLevelCard()) {
                    driver->Tap(Driver::Flip(ScreenBounds(card->GetObject()).Center()));
                    break;
                }
            }
        }
    }

    void AwaitRound(GameState round) {
        Await(
            "the round", [round] { return State() == round && Driver::CanShoot(); }, 130);
    }

    /// Putts until the ball is in or the time is up.
    void PlayRound(GameState round) {
        AwaitRound(round);
        const LevelController& level = *LevelController::I;
        const auto isOver = [&level] { return level.playerInHole || level.roundTimedOut; };
        while (!isOver()) {
            driver->golfer.Putt();
            Await(
                "the ball", [&isOver] { return Driver::CanShoot() || isOver(); }, 30);
        }
    }

    void AwaitPodium() {
        Await(
            "the podium", [] { return State() == GameState::Results; }, 130);
        driver->Wait(1);
    }

    void PlayToPodium() {
        for (const GameState round : {GameState::PlayingFirst, GameState::PlayingSecond, GameState::PlayingThird}) {
            PlayRound(round);
        }
        AwaitPodium();
    }
};

}  // namespace vantorel
