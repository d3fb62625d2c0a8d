/*
 * Plays whole matches through the interface, from the search for players over three rounds to the
 * podium, the rewards and the home screen. The helpers of the fixture read the result table, the
 * opponents and the open windows from the running game, and lead from the podium back home. Around
 * the plain match, the tests cover timing out, pausing, quitting, replays that never arrive, the
 * tutorial match and a match begun while the menu is still taking over. Several play or load twice
 * in one launch, to show that nothing is left over from the first time.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/scene/GameTime.h"
#include "game/course/round/SceneController.h"
#include "game/data/OnboardingStage.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/MatchController.h"
#include "game/match/MatchmakingStats.h"
#include "game/match/OpponentController.h"
#include "game/match/emotes/EmotesManager.h"
#include "game/ui/hud/result/Result.h"
#include "support/LogCapture.h"
#include "support/MatchTest.h"

namespace vantorel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// More than any chest has items.
constexpr int MOST_CHEST_TAPS = 20;

class MatchJourneyTest : public MatchTest {
protected:
    // Looks the row up in the current result at each call, so a value needed after the match must
    // be copied while the podium is up.
    static const ResultRow& PlayerRow() { return Loading::I->GetResult()->GetPlayerResult(); }

    // Matches a node's entire text, not a part of it.
    static bool IsOnScreen(const std::string& text) {
        return std::ranges::any_of(InterfaceNode::List(), [&](const InterfaceNode& node) { return node.text == text; });
    }

    // Keeps the order of the opponents list, so that two calls can be compared place by place.
    static std::vector<Vec3> OpponentPlaces() {
        std::vector<Vec3> places;
        for (const OpponentController* opponent : MatchController::I->opponents) {
            places.push_back(opponent->GetObject().WorldPosition());
        }
        return places;
    }

    // Call it with the round already paused. Over two minutes the opponents must not move at all,
    // the round's clock may drift by 0.05 at most, and the round must not time out.
    void ExpectRoundHeld() {
        const auto places = OpponentPlaces();
        const float time = LevelController::I->GetRoundGameplayTime();
        driver->Wait(120);
        EXPECT_EQ(OpponentPlaces(), places);
        EXPECT_NEAR(LevelController::I->GetRoundGameplayTime(), time, 0.05);
        EXPECT_FALSE(LevelController::I->roundTimedOut);
    }

    // True when the chest is the sole open window; with another one over it, this is false.
    static bool IsChestShown() { return Windows() == std::vector<std::string>{"ChestClaimWindow"}; }

    /// From the podium to the home screen. The gems won may reach a step of their ladder whose prize is a chest: it
    /// opens as they land, before the home screen is free.
    void ClaimRewards() {
        TapWhenShown("Continue");
        TapWhenShown("Continue");
        TapWhenShown("Claim");
        driver->Wait(1);
        // The offer to buy back lost gems does not come after every match, so it is declined only
        // if it is there.
        if (Windows() == std::vector<std::string>{"LostGemsWindow"}) {
            driver->Run("key back");
        }
        // Waiting for the home screen alone would never end behind a chest, so either one ends
        // this wait.
        Await("the home screen", [] { return IsChestShown() || (CanTap("/Play") && Windows().empty()); });
        if (IsChestShown()) {
            OpenChest();
        }
        AwaitHome();
    }

    /// It deals its items to taps anywhere, and then offers to collect them.
    void OpenChest() {
        // The button is looked for before each tap, so the dealing stops as soon as it can be
        // tapped. The limit ends the loop after 20 taps, about 10 seconds, if it never appears.
        for (int taps = 0; taps < MOST_CHEST_TAPS && !CanTap("Preview/Collect"); ++taps) {
            driver->Tap(Vec2(270, 480));
            driver->Wait(0.5);
        }
        TapWhenShown("Preview/Collect");
        Await("the chest to close", [] { return !IsChestShown(); });
    }
};

TEST_F(MatchJourneyTest, TwoMatchesArePlayedAndPaidByPointerAlone) {
    Launch();
    int presented = 0;
    int opponentEmotes = 0;
    Loading::I->levelPresented.Subscribe(this, [&presented] { ++presented; });
    // The comparison adds 1 for an emote from an opponent's ball and 0 for the player's own.
    EmotesManager::EmoteSent.Subscribe(
        this, [&opponentEmotes](const Emote&, int ball) { opponentEmotes += ball != EmotesManager::PLAYER_BALL; });
    for (const int match : {1, 2}) {
        // Read anew for each match, since the first one has already paid trophies into the total.
        const int trophies = TemporaryStorage::I->Trophies;
        StartMatch();
        AwaitRound(GameState::PlayingFirst);
        EXPECT_THAT(PlayerRow().Score, Each(0));
        // The player comes first and the opponents follow in list order. The table's rows and the
        // winners' indices use the same numbering, so `names` serves for both.
        std::vector<std::string> names{TemporaryStorage::I->Name};
        std::set<int> balls;
        for (const OpponentController* opponent : MatchController::I->opponents) {
            names.push_back(opponent->replay->playerName);
            balls.insert(opponent->replay->ballSkin);
        }
        EXPECT_GT(balls.size(), 1U) << "the opponents all wear one ball";

        // The third round is missing because it leads to the podium instead of the table.
        const std::array<std::pair<GameState, GameState>, 2> roundsWithTable{
            {{GameState::PlayingFirst, GameState::LoadingSecond}, {GameState::PlayingSecond, GameState::LoadingThird}}};
        for (int round = 0; round < std::ssize(roundsWithTable); ++round) {
            const auto [playing, next] = roundsWithTable.at(round);
            PlayRound(playing);
            Await(
                "the table", [next] { return State() == next; }, 60);
            driver->Wait(1);
            for (int player = 0; player < Result::ROW_COUNT; ++player) {
                EXPECT_EQ(TextOf(fmt::format("Row{}/Name", player)), names.at(player)) << "after round " << round + 1;
            }
            // Shots are compared only for a round that the player finished in time. Rounds count
            // from 0 here and from 1 in the node names, so index 0 is checked against Round1.
            if (!PlayerRow().TimedOut.at(round)) {
                EXPECT_EQ(TextOf(fmt::format("Row0/Play/Round{}/Shots", round + 1)),
                          std::to_string(GameController::I->shots.at(round)));
            }
        }
        PlayRound(GameState::PlayingThird);
        AwaitPodium();
        // The counter runs on through both matches, hence the product.
        EXPECT_EQ(presented, match * GameController::LEVEL_COUNT);
        EXPECT_EQ(PlayerRow().Score, GameController::I->shots);
        const auto winners = Loading::I->GetResult()->GetWinningPlayers();
        EXPECT_EQ(TextOf("First/Name"), names.at(winners[0]));
        EXPECT_EQ(TextOf("Third/Name"), names.at(winners[2]));
        for (const std::string& name : names) {
            EXPECT_TRUE(IsOnScreen(name)) << name;
        }

        // Taken before the rewards are claimed, because that leads away from the match; it is the
        // index into the trophies paid by place.
        const int place = PlayerRow().LastPosition;
        ClaimRewards();
        EXPECT_EQ(State(), GameState::Menu);
        EXPECT_EQ(TemporaryStorage::I->Trophies, trophies + TemporaryStorage::trophiesByPlace.at(place));
        EXPECT_THAT(MatchmakingStats::I->matchResults, testing::SizeIs(match));
        EXPECT_EQ(SceneController::I->CurrentLevel(), nullptr);
    }
    EXPECT_GT(opponentEmotes, 0);
}

TEST_F(MatchJourneyTest, APlayerWhoNeverShootsTimesOutThreeTimesAndComesLast) {
    Launch();
    StartMatch();
    // No shot is taken, so the second round can begin only once the first has run out of time.
    AwaitRound(GameState::PlayingSecond);
    AwaitRound(GameState::PlayingThird);
    AwaitPodium();
    EXPECT_THAT(PlayerRow().Score, Each(GameController::MAX_SHOTS));
    EXPECT_THAT(PlayerRow().TimedOut, Each(true));
    ClaimRewards();
    // The player started with none, so last place pays one trophy.
    EXPECT_EQ(TemporaryStorage::I->Trophies, 1);
}

TEST_F(MatchJourneyTest, APauseAndALostFocusHoldTheRoundUntilThePlayerResumes) {
    Launch();
    StartMatch();
    // Outside a round there is nothing to pause.
    driver->Run("focus 0");
    // This must not leave a pause behind, or the first round would never begin.
    driver->Run("focus 1");
    AwaitRound(GameState::PlayingFirst);
    driver->Wait(3);
    driver->Tap("OpenSettings");
    ExpectRoundHeld();
    TapWhenShown("Resume");
    PlayRound(GameState::PlayingFirst);

    AwaitRound(GameState::PlayingSecond);
    driver->Wait(3);
    driver->Run("focus 0");
    driver->Run("focus 1");
    // Getting the focus back is not enough to go on: the round stays held until Resume is tapped.
    ExpectRoundHeld();
    TapWhenShown("Resume");
    PlayRound(GameState::PlayingSecond);

    // With the table up, while the others are still playing or the round is just over.
    driver->Wait(1);
    driver->Run("focus 0");
    driver->Run("focus 1");
    driver->Wait(1);
    // Whether the lost focus paused the game depends on that moment, and a time scale of 0 tells
    // that it did.
    if (GameTime::I->scale == 0) {
        TapWhenShown("Resume");
    }
    AwaitRound(GameState::PlayingThird);
    // The two holds of 120 seconds each must not have been charged to the player's time.
    EXPECT_THAT(PlayerRow().TimedOut, Each(false));
}

TEST_F(MatchJourneyTest, QuittingInMidMatchPaysNothingAndLeavesNothingToTheNext) {
    Launch();
    StartMatch();
    PlayRound(GameState::PlayingFirst);
    AwaitRound(GameState::PlayingSecond);
    driver->Wait(8);
    TapWhenShown("OpenSettings");
    TapWhenShown("Exit");
    TapWhenShown("Leave");
    AwaitHome();
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_EQ(TemporaryStorage::I->Trophies, 0);
    // Long enough for anything still running from the abandoned match to bring up a loading screen
    // over the menu.
    driver->Wait(120);
    EXPECT_FALSE(IsLoadingScreenShown());

    StartMatch();
    driver->RunFrames(1);
    // From its first frame the background must cover the whole loading screen again, whatever the
    // earlier match did to it.
    EXPECT_EQ(Find("LoadingScreen/Background").RectSize(), Find("LoadingScreen").RectSize());
    AwaitRound(GameState::PlayingFirst);
    EXPECT_THAT(PlayerRow().Score, Each(0));
    PlayToPodium();
}

TEST_F(MatchJourneyTest, ReplaysThatNeverComeEndInTheNoticeWithNothingLost) {
    const LogCapture log;
    launch.settings = {"ReplaysEnv=Prod"};
    Launch();
    const int coins = TemporaryStorage::I->Coins;
    for (int attempt = 0; attempt < 2; ++attempt) {
        StartMatch();
        driver->Wait(15);
        // After 15 seconds the search is still going on; the notice has another 30 to appear.
        EXPECT_EQ(State(), GameState::LoadingFirst);
        Await(
            "the notice", [] { return !Windows().empty(); }, 30);
        EXPECT_THAT(Windows(), ElementsAre("CloudInfoWindow"));
        // The game is already back in the menu behind the notice, before the player answers it.
        EXPECT_EQ(State(), GameState::Menu);
        EXPECT_FALSE(IsLoadingScreenShown());

        TapWhenShown("Action");
        EXPECT_TRUE(Loading::I->IsLoadingActive());
        AwaitHome();
    }
    EXPECT_EQ(TemporaryStorage::I->Coins, coins);
    EXPECT_THAT(MatchmakingStats::I->matchResults, IsEmpty());
    // Each attempt loads the menu again. Inactive objects are counted too, so a hidden leftover
    // home screen would be found.
    EXPECT_EQ(World::I->Root().GetAllInChildren<HomeScreen>(Search::IncludeInactive).size(), 1U);
}

TEST_F(MatchJourneyTest, TheSearchCountsSixPlayersAndNeedsNoHint) {
    Launch();
    Catalogue::I->loadingHints.clear();
    int chimes = 0;
    Audio::I->SoundBegan.Subscribe(this,
                                   [&](const Sound& sound, float) { chimes += sound.name == "ui_player_loaded"; });
    StartMatch();
    // The offset puts each reading between two arrivals: the count is read at 0.2, 0.9, 1.6 and so
    // on, up to 6 at 4.4 seconds.
    driver->Wait(0.2);
    EXPECT_EQ(TextOf("Heading/Ribbon/Title"), "Searching for players");
    for (int found = 0; found <= 6; ++found) {
        EXPECT_EQ(TextOf("PlayerCount"), fmt::format("{}/6", found));
        driver->Wait(0.7);
    }
    EXPECT_FALSE(Find("MatchPage/Tip").IsActive());
    AwaitRound(GameState::PlayingSecond);
    // Checked as late as the second round, so that chimes repeated after the search would be
    // counted as well.
    EXPECT_EQ(chimes, 6);
}

TEST_F(MatchJourneyTest, TheTutorialEndsWithOneTapAndTheMatchAfterItIsARealOne) {
    // Written before the launch, so that the game starts at this stage and goes straight into the
    // tutorial match.
    SaveFile(folder.path).SetInt("onboarding_stage", static_cast<int>(OnboardingStage::ShotsAndTimeout));
    Start().Wait(1);
    PlayRound(GameState::PlayingFirst);
    AwaitPodium();
    EXPECT_TRUE(IsOnScreen("Winners"));
    EXPECT_TRUE(IsOnScreen("Bot James"));
    // A tutorial has no rewards to claim, so one tap leads home and the trophies stay at 0.
    TapWhenShown("Continue");
    AwaitHome();
    EXPECT_EQ(TemporaryStorage::I->Trophies, 0);

    TapWhenShown("Play");
    PlayToPodium();
    // Looked for while the podium still shows the names.
    EXPECT_FALSE(IsOnScreen("Bot James"));
    ClaimRewards();
}

TEST_F(MatchJourneyTest, AMatchBegunDuringTheHandOverGetsItsLoadingScreen) {
    Launch();
    Loading::I->FinishLoadingFromGame();
    driver->Wait(0.5);
    // Called directly half a second into the hand-over, without waiting for the Play button to
    // become tappable.
    HomeScreen::I->StartGame();
    driver->Wait(2);
    EXPECT_EQ(TextOf("Heading/Ribbon/Title"), "Searching for players");
    AwaitRound(GameState::PlayingFirst);
}

}  // namespace
}  // namespace vantorel
