/*
 * Runs the whole game against the loopback server and checks how downloaded replays become the
 * opponents of a match. Generate stores three levels and raises the event that starts the search,
 * one request for each level; PlayFirstRound then loads the course and waits until a shot can be
 * taken. Between these steps the tests turn answers off and on, and compare the replays kept for
 * the rounds with those that the opponents hold.
 */
#include "engine/ui/graphics/Label.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/BoostNerfManager.h"
#include "game/match/CaptureReplay.h"
#include "game/match/MatchController.h"
#include "game/match/MatchmakingStats.h"
#include "game/match/OpponentController.h"
#include "game/match/ReplayServer.h"
#include "game/match/emotes/Emoter.h"
#include "game/match/emotes/EmotesManager.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/DevelopOptions.h"
#include "game/startup/Loading.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

using namespace testing;
using GameState = GameController::GameState;

/// The real game, with opponents from a server on loopback.
class OpponentSetUpTest : public GameTest {
protected:
    OpponentSetUpTest() {
        server.answer = [this](const std::string& form) {
            // Without the first check an empty text would be found in every form and refuse them
            // all. The fields refused and served are read anew for each request, so a test can
            // change them on the way.
            const bool isRefused = !refused.empty() && form.find(refused) != std::string::npos;
            return ReplayServer::Answer{isRefused ? "" : ReplyWith(served)};
        };
        launch.settings = {"developMenu=true", "ReplaysEnv=Prod", "replaysUrl=" + server.Url()};
        Start().Wait(0.2);
        Find("DevelopMenu").SetActive(false);
    }

    static void Generate(std::array<const char*, 3> names = {"forest_e1", "forest_e2", "forest_e3"}) {
        std::ranges::transform(names, TemporaryStorage::I->GeneratedLevels.begin(),
                               [](const char* name) { return Catalogue::I->Find<Level>(name); });
        TemporaryStorage::I->LevelsGenerated.Raise();
    }

    void PlayFirstRound() {
        GameController::I->PlayerStartedMatch();
        Loading::I->ShowLevelLoading(GameState::Menu);
        // A failed assertion leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(driver->WaitUntil(Driver::CanShoot, 30));
    }

    template <class T>
    std::vector<T> OfOpponents(T ReplayV1::*field) const {
        std::vector<T> values;
        for (const OpponentController* opponent : match->opponents) {
            values.push_back((*opponent->replay).*field);
        }
        return values;
    }

    // Two replays want spawn 2 and two are named Ann. A test that puts the player on spawn 0 adds
    // a clash with the third replay.
    std::vector<ReplayV1> served = {SmallReplay("Ann", 2), SmallReplay("guest", 2), SmallReplay("Ann", 0),
                                    SmallReplay("Bo", 4), SmallReplay("Cy", 5)};

    /// Forms that hold this text get no replays.
    std::string refused;
    // Declared after the two fields that its thread reads, so it stops before they are destroyed.
    ReplayServer server;
    const Ref<MatchController>& match = MatchController::I;
};

TEST_F(OpponentSetUpTest, EveryoneGetsANameAndASpawnOfTheirOwn) {
    Generate();
    match->matchDataContainer.playerSpawnPositions.fill(0);
    PlayFirstRound();
    EXPECT_THAT(OfOpponents(&ReplayV1::playerName), ElementsAre("Ann", Ne("guest"), Ne("Ann"), "Bo", "Cy"));
    // The first keeps 2 and the second takes the lowest free spawn, 1. The third wanted the
    // player's 0 and gets 3, since 1 and 2 are gone.
    EXPECT_THAT(OfOpponents(&ReplayV1::spawnPositionIndex), ElementsAre(2, 1, 3, 4, 5));
    EXPECT_EQ(match->opponents[2]->startPosition, match->currentLevelComponents->spawnPositions[3]->WorldPosition());

    // During the match a purchase sends nothing; once the match is left it asks again for all
    // three rounds.
    BoostNerfManager::I->MadePurchase();
    EXPECT_EQ(server.forms.size(), 3);
    GameController::I->LeaveMatch();
    BoostNerfManager::I->MadePurchase();
    EXPECT_EQ(server.forms.size(), 6);
}

TEST_F(OpponentSetUpTest, ANameIsShownAsItIsWrittenEvenWithTags) {
    const std::string name = "<sprite index=0>Ann";
    served.front().playerName = name;
    Generate();
    PlayFirstRound();
    int labels = 0;
    for (Label* label : World::I->Root().GetAllInChildren<Label>(Search::IncludeInactive)) {
        if (label->text == name) {
            EXPECT_EQ(label->ShownText(), name) << label->GetObject().Path();
            ++labels;
        }
    }
    // Over the ball, and on the card of the loading screen's table.
    EXPECT_GE(labels, 2);
}

TEST_F(OpponentSetUpTest, RetriesAreSpacedAndRestInTheMenuAndALateReplyMovesNobody) {
    refused = "forest_e2";
    Generate();
    // No retry comes within 1.9 seconds, and 30 seconds more in the menu bring just two.
    driver->Wait(1.9);
    EXPECT_EQ(server.forms.size(), 3);
    driver->Wait(30);
    EXPECT_EQ(server.forms.size(), 5);

    PlayFirstRound();
    driver->Wait(2);
    const OpponentController& opponent = *match->opponents[0];
    const auto replay = opponent.replay;
    const Vec3 position = opponent.GetObject().WorldPosition();
    // Had the opponent not moved yet, being put back at its start would go unnoticed below.
    ASSERT_NE(position, opponent.startPosition);
    // From here a retry can bring the second round's replays while the first is being played.
    refused.clear();
    driver->Wait(2.1);
    EXPECT_THAT(match->matchDataContainer.replays, Each(SizeIs(5)));
    EXPECT_EQ(opponent.replay, replay);
    EXPECT_EQ(opponent.GetObject().WorldPosition(), position);
}

TEST_F(OpponentSetUpTest, AReplyThatComesAfterTheCourseStillPlacesTheOpponents) {
    refused = "forest_e1";
    Generate();
    match->matchDataContainer.playerSpawnPositions.fill(0);
    GameController::I->PlayerStartedMatch();
    driver->RunFrames(3);
    ASSERT_TRUE(match->currentLevelComponents);
    EXPECT_FALSE(match->AreOpponentsForThisRoundDownloaded());
    // Set by hand, as this test doesn't call ShowLevelLoading.
    GameController::I->gameState = GameState::LoadingFirst;
    refused.clear();
    driver->Wait(2.1);
    EXPECT_TRUE(match->AreOpponentsForThisRoundDownloaded());
    EXPECT_EQ(match->opponents[4]->startPosition, match->currentLevelComponents->spawnPositions[5]->WorldPosition());
}

TEST_F(OpponentSetUpTest, ASupersededSearchInstallsNothing) {
    DevelopOptions::I->ReplaysEnv = DevelopOptions::Environments::Local;
    Generate();
    DevelopOptions::I->ReplaysEnv = DevelopOptions::Environments::Prod;
    Generate({"forest_e3", "forest_e1", "forest_e2"});
    // The second search is complete as soon as Generate returns. The first went to the local
    // source, so the wait gives a late report of it time to overwrite these.
    const auto replays = match->matchDataContainer.replays;
    driver->Wait(5);
    EXPECT_EQ(match->matchDataContainer.replays, replays);
    EXPECT_EQ(match->opponents[0]->replay, replays[0].at(0));
}

TEST_F(OpponentSetUpTest, TheTutorialAsksNobodyAndTheMatchAfterItGetsRealOpponents) {
    OnboardingController::I->InitOnboarding(OnboardingStage::ShotsAndTimeout);
    Generate();
    ASSERT_THAT(match->matchDataContainer.replays[0], SizeIs(5));
    EXPECT_THAT(OfOpponents(&ReplayV1::playerName), ElementsAre("James", "David", "Paul", "Karen", "Mary"));
    EXPECT_THAT(match->matchDataContainer.playerSpawnPositions, Each(5));
    EXPECT_THAT(server.forms, IsEmpty());

    // The change of stage alone brings the real opponents; the test doesn't call Generate again.
    OnboardingController::I->InitOnboarding(OnboardingStage::FirstGame);
    EXPECT_THAT(match->matchDataContainer.replays, Each(SizeIs(5)));
    EXPECT_EQ(match->opponents[0]->replay->playerName, "Ann");
}

TEST_F(OpponentSetUpTest, AMatchsPlaceIsRecordedOnce) {
    Generate();
    PlayFirstRound();
    match->MatchEnded();
    GameController::I->gameState = GameState::Results;
    // Both this and the purchase can start a new search after the match is over, and neither may
    // add a second place.
    Generate();
    BoostNerfManager::I->MadePurchase();
    EXPECT_THAT(MatchmakingStats::I->matchResults, SizeIs(1));
}

TEST_F(OpponentSetUpTest, BotsGreetAndReactWhileThePlayerEmotesOneAtATime) {
    std::vector<int> balls;
    EmotesManager::EmoteSent.Subscribe(this, [&](const Emote&, int ball) { balls.push_back(ball); });
    Emoter& emoter = *EmotesManager::I->GetObject().Get<Emoter>();
    // These fire every time and within 0.6 seconds, while the empty one below stays silent. Ball 0
    // is the player and opponents[n] has ball n + 1, so the rewind shows up as 4.
    emoter.greeting = emoter.rewindEmote = {1, 0.1f, 0.5f};
    emoter.missedHoleEmote = {};
    Generate();
    PlayFirstRound();
    EXPECT_THAT(std::exchange(balls, {}), UnorderedElementsAre(1, 2, 3, 4, 5));

    const Emote& emote = *TemporaryStorage::I->GetEmote(0);
    EmotesManager::I->SendEmote(emote, 0);
    match->opponents[1]->MissedHole.Raise(*match->opponents[1]);
    match->opponents[3]->opponentRewound.Raise(*match->opponents[3]);
    driver->Wait(0.6);
    // This comes 0.6 seconds after the player's last emote and is dropped; the one 4 seconds later
    // goes through. That leaves the player two, as many as the replay holds.
    EmotesManager::I->SendEmote(emote, 0);
    driver->Wait(4);
    EmotesManager::I->SendEmote(emote, 0);
    EXPECT_THAT(balls, ElementsAre(0, 4, 0));
    EXPECT_THAT(CaptureReplay::I->replay->emoteEvents, SizeIs(2));
}

}  // namespace
}  // namespace vantorel
