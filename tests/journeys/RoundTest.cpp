#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/elements/GemController.h"
#include "game/course/layout/CustomTrigger.h"
#include "game/course/round/HoleComponentsContainer.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/HoleMagnet.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Catalogue.h"
#include "game/data/definitions/Club.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/match/MatchController.h"
#include "game/match/MatchmakingStats.h"
#include "game/match/OpponentController.h"
#include "game/match/emotes/EmotesManager.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/hud/Counter.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/menus/notices/CloudInfoWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace vantorel {
namespace {

using GameState = GameController::GameState;
using testing::ElementsAre;
using testing::Pair;

class RoundTest : public GameTest {
protected:
    RoundTest() {
        // The settings have to be in place before Start, which launches the game with them; the
        // tests rely on the developer menu being there.
        launch.settings = {"developMenu=true"};
        Start();
        driver->Wait(0.2);
    }

    // Reports an opponent's round as the game would hear of it: the running shot count first, then
    // the holing. With shots = 2 it raises 1, then 2, then the in-hole event. The index counts
    // opponents from 0, unlike GameController's shots and gems, where entry 0 is the player's.
    static void HoleOpponent(int index, int shots) {
        OpponentController& opponent = *MatchController::I->opponents.at(index);
        for (int shot = 1; shot <= shots; ++shot) {
            opponent.opponentShot.Raise(shot);
        }
        // Set before the event is raised, so a listener that looks at the flag during the event
        // already finds it true.
        opponent.opponentInHoleFired = true;
        opponent.opponentInHole.Raise(opponent);
    }

    /// From then on the opponents do nothing but what a test reports of them.
    void AwaitShot() {
        // A failed ASSERT leaves only this helper, not the test that called it. Tests that make no
        // sense without a playable ball therefore wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(driver->WaitUntil(Driver::CanShoot, 20));
        MatchController::I->StopAllReplays();
    }

    // Looks a level up by its scene name. The name has to be one the catalogue holds, because the
    // result of find is dereferenced directly.
    static Level* Named(std::string_view name) {
        return *std::ranges::find(Catalogue::I->allLevels, name, &Level::sceneName);
    }

    // Fixes the three courses by name so that tests can predict the statistics and elements, then
    // starts the match and returns once the first ball can be played. AwaitShot also stops the
    // replays, but for this round only; a test that goes on to another round calls it again.
    void StartMatch() {
        TemporaryStorage::I->GeneratedLevels = {Named("forest_e1"), Named("forest_e4"), Named("storm_e3")};
        Find("DevelopMenu").SetActive(false);
        GameController::I->PlayerStartedMatch();
        Loading::I->ShowLevelLoading(GameState::Menu);
        AwaitShot();
    }

    /// Pulls the ring so many canvas units beyond where a shot starts, and lets go.
    void Pull(Vec2 beyondStart) {
        const Vec2 ring = Driver::CenterOf("BallRing");
        // StartPullDistance is added along the same direction, so the argument counts only what
        // lies past the threshold: Pull({0, 40}) drags 40 + StartPullDistance canvas units, which
        // are then turned into pixels. The argument must not be zero, since it supplies the
        // direction.
        const Vec2 pull =
            beyondStart + Normalized(beyondStart) * PlayerController::I->pullController->StartPullDistance;
        driver->Drag(ring, ring + pull * Canvas::PixelsPerUnit());
        driver->Wait(0.2);
    }

    // Places the ball 0.3 above the hole and lets it fall, so the holing comes from the game's own
    // detection and not from a flag set here. It fails if the round does not accept the ball
    // within 2 seconds.
    void DropBallIntoHole() {
        PlayerController::I->SetPlayerPosition(HoleController::I->GetHolePosition() + Vec3(0, 0.3f, 0), true);
        ASSERT_TRUE(driver->WaitUntil([] { return LevelController::I->playerInHole; }, 2));
    }

    static GameState State() { return GameController::I->gameState; }

    // Names of the sounds begun, in order; it stays empty unless a test subscribes to SoundBegan.
    std::vector<std::string> heard;
};

TEST_F(RoundTest, TheLevelListLeadsOntoACourseThatIsHoledByPointer) {
    Audio::I->SoundBegan.Subscribe(this, [this](const Sound& sound, float) { heard.push_back(sound.name); });
    driver->Tap("ChooseCourse");
    driver->Wait(0.5);
    driver->Tap("Levels/forest_e1");
    ASSERT_TRUE(driver->WaitUntil([] { return GameController::I->playing; }, 10));
    driver->Wait(0.5);
    EXPECT_EQ(TextOf("Announcement"), "Ready");
    // The round is still at "Ready", so even a long pull must not count as a shot.
    Pull({0, 120});
    EXPECT_EQ(driver->Run("state")["shots"], 0);
    AwaitShot();
    EXPECT_EQ(TextOf("Announcement"), "Start");

    for (int shot = 0; shot < GameController::MAX_SHOTS && !LevelController::I->playerInHole; ++shot) {
        driver->Wait(2);
        const Vec2 ring = Driver::CenterOf("BallRing");
        const Vec3 toHole = HoleController::I->GetHolePosition() - PlayerController::I->GetPlayerPosition();
        // The direction is taken on the screen: a point one unit from the ball towards the hole is
        // projected, and the ring is pulled the opposite way. A nearby point gives the direction
        // at the ball itself, whatever the distance to the hole.
        const Vec3 ahead = PlayerController::I->GetPlayerPosition() + glm::normalize(toHole);
        const Vec2 away = glm::normalize(ring - Driver::Flip(CameraController::I->camera->WorldToScreen(ahead)));
        // Strength grows with distance: a hole 5 units away gives 16 + 8 * 5 = 56 canvas units
        // beyond the start of a shot.
        Pull(away * (16 + 8 * glm::length(toHole)));
        driver->WaitUntil([] { return Driver::CanShoot() || LevelController::I->playerInHole; }, 20);
    }
    driver->Wait(0.5);
    const auto state = driver->Run("state");
    EXPECT_EQ(state["game"], "PlayingCustom");
    EXPECT_EQ(state["course"], "forest_e1");
    EXPECT_EQ(state["canShoot"], false);
    ASSERT_EQ(state["holed"], true);
    EXPECT_EQ(TextOf("Announcement"), fmt::format("Hole in {}!", state["shots"].get<int>()));
    EXPECT_THAT(heard, testing::IsSupersetOf({"game_ready", "game_go", "game_hole_fanfare"}));
    // The holing effect is a child object that has to be gone 5 seconds later, so repeated holings
    // do not pile effects up.
    const Object& effects = *HoleController::I->currentHoleComponents->holeEffectParent;
    EXPECT_EQ(effects.ChildCount(), 1);
    driver->Wait(5);
    EXPECT_EQ(effects.ChildCount(), 0);
    // A directly chosen course leaves the match statistics untouched.
    EXPECT_THAT(MatchmakingStats::I->roundsStats, testing::IsEmpty());

    driver->Tap("ToggleTools");
    driver->Tap("Restart");
    AwaitShot();
    DropBallIntoHole();
}

// Two holed opponents do not start the countdown; the player as the third finisher does. Once the
// other three are in as well, the round is still the same after 1.9 seconds, and after the third
// course the results are reached within 2.9.
TEST_F(RoundTest, AMatchGoesThroughThreeCoursesAndScoresEachOnce) {
    StartMatch();
    for (const GameState round : {GameState::PlayingFirst, GameState::PlayingSecond, GameState::PlayingThird}) {
        AwaitShot();
        EXPECT_EQ(State(), round);
        // The levels drawn for a later match must not rename the course that is being played.
        TemporaryStorage::I->GeneratedLevels.at(GameController::GetCurrentRoundIndex()) = Named("desert_n1");
        Pull({0, 40});
        HoleOpponent(0, 1);
        HoleOpponent(1, 1);
        EXPECT_FALSE(LevelController::I->countdownRunning);
        DropBallIntoHole();
        // A second entry into the hole for the same ball. It must not add another score, which is
        // why each course ends with exactly one entry in the statistics.
        HoleController::I->currentHoleComponents->HoleTrigger->enterEvent.Raise();
        EXPECT_TRUE(LevelController::I->countdownRunning);
        for (const int index : {2, 3, 4}) {
            HoleOpponent(index, 1);
        }
        driver->Wait(1.9);
        EXPECT_EQ(State(), round);
        driver->Wait(1);
    }
    EXPECT_EQ(State(), GameState::Results);
    EXPECT_EQ(driver->Run("state")["course"], nullptr);
    EXPECT_THAT(MatchmakingStats::I->roundsStats,
                ElementsAre(Pair("forest_e1", ElementsAre(1)), Pair("forest_e4", ElementsAre(1)),
                            Pair("storm_e3", ElementsAre(1))));
}

// Follows the clock of a match round with two kinds of pause in it. Time played is 50 + 39.5 =
// 89.5 seconds before the countdown and 93.5 when the counter shows "7s"; the 30 paused seconds
// are left out, or the countdown would already be running at the first check.
TEST_F(RoundTest, ARoundThatRunsOutScoresTenAndLeavesNothingToTheNextCourse) {
    StartMatch();
    driver->Wait(50);
    LevelController::I->Pause(false);
    driver->Wait(30);
    LevelController::I->Unpause(false);
    MatchController::I->StopAllReplays();
    driver->Wait(39.5);
    EXPECT_FALSE(LevelController::I->countdownRunning);
    driver->Wait(4);
    EXPECT_EQ(TextOf("Standing"), "7s");

    // Losing the focus pauses the match, and regaining it does not resume it. The counter
    // therefore still stands at 7 after 20 seconds, until Resume is tapped.
    driver->Run("focus 0");
    driver->Run("focus 1");
    driver->Wait(20);
    EXPECT_EQ(Counter::I->SecondsLeft(), 7);
    driver->Tap("Resume");
    ASSERT_TRUE(driver->WaitUntil([] { return LevelController::I->roundTimedOut; }, 8));
    // No shot was played, yet the statistics below record 10: running out of time is scored apart
    // from the shots counted.
    EXPECT_EQ(GameController::I->GetRoundShots(), 0);
    driver->Wait(0.8);
    EXPECT_EQ(TextOf("Announcement"), "Time's up!");
    EXPECT_EQ(TextOf("Dial/Number"), "Max");
    // A ball that reaches the hole after the time is up no longer counts.
    PlayerController::I->SetPlayerPosition(HoleController::I->GetHolePosition() + Vec3(0, 0.3f, 0), true);
    driver->Wait(1);
    EXPECT_FALSE(LevelController::I->playerInHole);
    EXPECT_THAT(MatchmakingStats::I->roundsStats, ElementsAre(Pair("forest_e1", ElementsAre(10))));

    driver->StartCourse("forest_e1");
    AwaitShot();
    EXPECT_NEAR(LevelController::I->GetRoundGameplayTime(), 0, 0.1);
    DropBallIntoHole();
}

// The place is one plus the holed opponents whose shots do not exceed the player's. With finishers
// at 1 and 2 shots, a player at 1 is 2nd and at 2 is 3rd, so a tie counts against the player.
// Opponent 4 has shot but not holed and changes nothing.
TEST_F(RoundTest, TheCounterRanksThePlayerBehindFinishedOpponentsWithNoMoreShots) {
    StartMatch();
    Pull({0, 40});
    MatchController::I->opponents[4]->opponentShot.Raise(1);
    GemController::GemPickedUp.Raise(1200);
    driver->Wait(0.5);
    EXPECT_EQ(TextOf("Standing"), "1st");
    EXPECT_EQ(TextOf("Unit"), "Shot");
    EXPECT_EQ(GameController::I->gems[0], 1200);
    HoleOpponent(0, 1);
    HoleOpponent(1, 2);
    driver->Wait(0.5);
    EXPECT_EQ(TextOf("Standing"), "2nd");
    AwaitShot();
    Pull({0, 40});
    EXPECT_EQ(TextOf("Standing"), "3rd");
    EXPECT_FALSE(Find("GemWarning").IsActive());
    // The third finisher starts the countdown, so the counter changes from the place to the
    // seconds left. The gem warning comes up with it, as three finishers now rank ahead of the
    // player.
    HoleOpponent(2, 2);
    driver->Wait(0.5);
    EXPECT_EQ(TextOf("Standing"), "10s");
    EXPECT_TRUE(Find("GemWarning").IsActive());
}

// Here the opponents' results are entered in the score table directly, without any opponent event,
// so the warning has to come from the table and must still show after the player has holed.
TEST_F(RoundTest, AHoledPlayerKeepsTheGemWarningOfTheirPlaceInTheTable) {
    StartMatch();
    GemController::GemPickedUp.Raise(5);
    for (int opponent = 1; opponent <= 3; ++opponent) {
        Loading::I->SetScore(0, opponent, 1, 5, 0, false);
    }
    GameController::I->shots[0] = 4;
    DropBallIntoHole();
    driver->Wait(0.5);
    EXPECT_TRUE(Find("GemWarning").IsActive());
}

// Leaves a match that is paused and has two finishers, then plays a single course. A pause carried
// over would keep AwaitShot from succeeding, and finishers carried over would make the player the
// third one and start the countdown.
TEST_F(RoundTest, ADirectlyChosenCourseInheritsNeitherAPauseNorHoledOpponents) {
    StartMatch();
    HoleOpponent(0, 1);
    HoleOpponent(1, 1);
    driver->Run("focus 0");
    driver->Run("focus 1");
    driver->StartCourse("forest_e1");
    ASSERT_NO_FATAL_FAILURE(AwaitShot());
    EXPECT_FALSE(MatchController::I->playingMatch);
    Pull({0, 40});
    GameController::I->ResetGame(false);
    driver->Wait(2);
    EXPECT_EQ(TextOf("Standing"), "1st");
    DropBallIntoHole();
    EXPECT_FALSE(LevelController::I->countdownRunning);
}

TEST_F(RoundTest, TheTutorialMatchBegunFromAPausedCourseRunsItsTime) {
    driver->StartCourse("forest_e1");
    ASSERT_NO_FATAL_FAILURE(AwaitShot());
    driver->Run("key back");
    ASSERT_EQ(GameTime::I->scale, 0) << "the back key pauses the course";
    GameController::I->OnboardingSpecialLevelStart();
    EXPECT_EQ(GameTime::I->scale, 1);
    EXPECT_FALSE(LevelController::I->paused);
}

// The back key pressed in the very frame in which the round hands over to the loading screen.
TEST_F(RoundTest, APauseAsTheRoundEndsDoesNotHoldTheNextRound) {
    StartMatch();
    GameController::I->OnAllPlayersInHole();
    // Pauses on every pass and resumes only while interaction is still enabled. The pass in which
    // interaction goes away thus leaves its pause without a resume, which is the case under test.
    // The limit of 300 keeps a round that never ends from looping forever.
    for (int frame = 0; frame < 300 && BottomBarGame::I->EnableInteraction; ++frame) {
        driver->Run("key back");
        if (BottomBarGame::I->EnableInteraction) {
            BottomBarGame::I->Unpause();  // too early: the pause holds the round's end, and the player resumes
        }
    }
    ASSERT_FALSE(BottomBarGame::I->EnableInteraction) << "the loading screen came in";
    EXPECT_TRUE(driver->WaitUntil([] { return State() == GameState::PlayingSecond; }, 60));
    EXPECT_EQ(GameTime::I->scale, 1);
}

// The result strip, pressed before the loading screen comes in and let go after.
TEST_F(RoundTest, ALateTapOnTheResultStripDoesNotHoldTheNextRound) {
    StartMatch();
    DropBallIntoHole();
    driver->Wait(1);
    GameController::I->OnAllPlayersInHole();
    // Press and release are separate here so that the loading screen arrives between them; a Tap
    // would complete on one side of the change.
    driver->Press(Driver::CenterOf("BottomBar/Expand"));
    ASSERT_TRUE(driver->WaitUntil([] { return !BottomBarGame::I->EnableInteraction; }, 10));
    driver->Release();
    EXPECT_TRUE(driver->WaitUntil([] { return State() == GameState::PlayingSecond; }, 60));
}

TEST_F(RoundTest, ACourseChosenFromTheMenuCanBePlayed) {
    driver->Tap("DebugMenu");
    driver->Wait(5);
    driver->StartCourse("forest_e1");
    AwaitShot();
    Pull({0, 40});
    EXPECT_EQ(GameController::I->GetRoundShots(), 1);
}

TEST_F(RoundTest, AKickEndsAPausedRoundAndItsGracePeriod) {
    OnboardingController::I->SetLastStage(OnboardingStage::OnboardingFinished);
    StartMatch();
    LevelController::I->StartCountdown();
    // The time running out opens the grace period, so the pause and the kick both fall inside it.
    // After the kick neither the stopped time scale nor the end of that period may reach the menu.
    ASSERT_TRUE(driver->WaitUntil([] { return LevelController::I->roundTimedOut; }, 11));
    LevelController::I->Pause(true);
    GameController::I->KickFromMatch();
    driver->Wait(4);
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_EQ(CloudInfoWindow::I->type, Loading::PauseReason::ConnectionLost);
    EXPECT_EQ(GameTime::I->scale, 1);
    EXPECT_FALSE(LevelController::I->didGracePeriodEnd);
}

TEST_F(RoundTest, TheCoinsCourseRunsOutOfMovesUnlessTheLastOneHoles) {
    // With the intro held, the lesson's stage is set but only its steps on the course run.
    OnboardingController::I->InitOnboarding(OnboardingStage::PowerupMagnet);
    Loading::I->PauseLoading(Loading::PauseReason::ConnectionLost);
    // The holed case comes first because the check after the loop, that the course has been left,
    // needs the last pass to be the one that runs out of moves.
    for (const bool holes : {true, false}) {
        driver->StartCourse("coins_level");
        CameraController::I->OnGameLevelPresented();
        // The lesson darkens all but the magnet's button, so the round is ready before a finger could reach the ring.
        ASSERT_TRUE(driver->WaitUntil(Golfer::CanShoot, 20));
        // One move short of the limit, so the shot on the next line is the last and the counter
        // reads 0.
        GameController::I->shots[0] = GameController::MAGNET_ONBOARDING_MOVES - 1;
        PlayerController::I->ballController->Shoot(5, false, PlayerController::I->GetPlayerPosition() - FORWARD);
        driver->Wait(0.2);
        // The lesson hides the counter while it points at the magnet's button; the count goes on beneath.
        EXPECT_EQ(Counter::I->GetObject().Find("Dial/Number")->Get<Label>()->text, "0");
        if (holes) {
            DropBallIntoHole();
        }
        const auto isOut = [] { return Find("Announcement").Get<Label>()->text == Helper::Translate("OutOfMoves"); };
        // In the holed pass the message must stay away for the full 8 seconds; in the other it
        // must appear within them.
        EXPECT_EQ(driver->WaitUntil(isOut, 8), !holes);
    }
    driver->Wait(1.6);
    EXPECT_EQ(SceneController::I->CurrentLevel(), nullptr);
}

TEST_F(RoundTest, AClubIsAnnouncedAsBoostedOnlyInItsOwnElement) {
    std::vector<bool> expected;
    std::vector<bool> announced;
    // Subscribed before the match starts so that the first course's flyover is caught too. Each
    // flyover adds one entry, in the order of the courses, which lets the two lists be compared
    // directly.
    CameraController::I->flyoverAnimationStart.Subscribe(
        this, [&] { announced.push_back(Find("Announcement").Get<Label>()->text == Helper::Translate("Boosted")); });
    StartMatch();
    const Club& club = *TemporaryStorage::I->GetCustomization<Club>(Enums::Customization::Club, -1);
    for (const Level* level : TemporaryStorage::I->GeneratedLevels) {
        expected.push_back(club.IsGoodAt(level->element));
        AwaitShot();
        LevelController::I->StartCountdown();
        // Outlasts the 10-second countdown, so the round ends without the player and the next
        // course comes in.
        driver->Wait(13);
    }
    // Guards the comparison below: unless the club suits some of the courses and not others, a
    // constant answer could pass.
    ASSERT_THAT(expected, testing::IsSupersetOf({true, false}));
    EXPECT_EQ(announced, expected);
}

TEST_F(RoundTest, TheEmoteTestRunsUntilItIsSwitchedOff) {
    driver->StartCourse("forest_e1");
    std::vector<int> balls;
    EmotesManager::EmoteSent.Subscribe(this, [&](const Emote&, int ball) { balls.push_back(ball); });
    // The last button is tapped twice, first to start the test and then to stop it. Two emotes in
    // all means that none arrived in the 13 seconds after the second tap.
    for (const char* button : {"ToggleTools", "Grid/Tests", "TestsPanel/Grid/Emotes", "TestsPanel/Grid/Emotes"}) {
        driver->Tap(button);
        driver->Wait(13);
    }
    EXPECT_THAT(balls, ElementsAre(testing::Gt(0), testing::Gt(0)));
}

TEST_F(RoundTest, ACourseThatCannotLoadLeadsBackToTheMenu) {
    const LogCapture log;
    for (const std::string name : {"nowhere", "e1", "parts/cup", "../scenes/Menu"}) {
        // Each pass begins on a course that loads, so the failure has to lead out of a running
        // round and not merely stay in the menu.
        driver->StartCourse("forest_e1");
        EXPECT_EQ(driver->Run("course " + name)["ok"], false) << name;
        EXPECT_THAT(log.infos, testing::Contains("Failed to load scene " + name));
        EXPECT_EQ(State(), GameState::Menu);
        EXPECT_TRUE(Find("DevelopMenu").IsActive());
    }
}

TEST_F(RoundTest, OnlyTheLastWantedCourseStaysLoaded) {
    driver->StartCourse("forest_e1");
    AwaitShot();
    // Another course is requested and overtaken at once by the next call. Counting hole magnets,
    // inactive ones included, counts the loaded courses, so a late arrival of the first request
    // would show as a second magnet.
    SceneController::I->RequestGameLevel("forest_e4");
    driver->StartCourse("forest_e1");
    EXPECT_FALSE(LevelController::I->playingRound);
    AwaitShot();
    EXPECT_EQ(World::I->Root().GetAllInChildren<HoleMagnet>(Search::IncludeInactive).size(), 1U);

    // The same race against leaving: a request still under way must not bring its course in after
    // the match has been left.
    SceneController::I->RequestGameLevel("storm_e3");
    GameController::I->LeaveMatch();
    driver->Wait(1);
    EXPECT_THAT(World::I->Root().GetAllInChildren<HoleMagnet>(Search::IncludeInactive), testing::IsEmpty());
    EXPECT_EQ(SceneController::I->activeLevelName, "forest_e1");
}

TEST_F(RoundTest, OpeningATuningPanelChangesNothingUntilASliderMoves) {
    driver->StartCourse("forest_e1");
    AwaitShot();
    const BallController& ball = *PlayerController::I->ballController;
    // Copies the tuning values out of the controller, while ball stays a live reference; the
    // checks below compare the two.
    const BallTuning before = ball;
    for (const char* button : {"ToggleTools", "Grid/Water", "Grid/Elements"}) {
        driver->Tap(button);
        driver->Wait(0.5);
    }
    EXPECT_EQ(ball.sandForcePenalty, before.sandForcePenalty);
    EXPECT_EQ(ball.dragChemical, before.dragChemical);
    EXPECT_EQ(TextOf("SandPenalty/Value"), "0.70");
    // Taps a quarter of the way along the slider, which stands for 0.75, so the value moves from
    // 0.70 by the tap alone.
    driver->Tap(Driver::Flip(InterfaceNode::Find("SandPenalty/Slider").rect.At({0.25f, 0.5f})));
    EXPECT_NEAR(ball.sandForcePenalty, 0.75f, 0.01f);

    const float pull = HoleController::I->holeMagnet->pullForce;
    driver->Tap("Grid/Club");
    driver->Wait(0.5);
    driver->Tap("Accuracy/Buttons/Level15");
    driver->Wait(0.5);
    EXPECT_GT(HoleController::I->holeMagnet->pullForce, pull);
}

TEST_F(RoundTest, ABallThatRollsOnAndOnIsRewoundEachTimeAndADirectCourseHasNoTimeLimit) {
    driver->StartCourse("forest_e1");
    AwaitShot();
    PlayerController& player = *PlayerController::I;
    int rewinds = 0;
    player.ballRewound.Subscribe(this, [&] { ++rewinds; });
    const Vec3 tee = player.GetPlayerPosition();
    // Builds a condition that also acts: whenever it is polled outside a rewind it gives the ball
    // a speed of 3 in a direction that turns with the clock. At one radian per second the path is
    // a circle of radius about 3, so the ball never rests and stays near its place.
    const auto rollsUntilRewound = [&](int count) {
        return [&player, &rewinds, count] {
            if (!player.rewinding) {
                const auto angle = static_cast<float>(GameTime::I->Now());
                player.OutsideForceWillApply();
                player.GetRigidbody().velocity = Vec3(std::cos(angle), 0, std::sin(angle)) * 3.0f;
            }
            return rewinds >= count;
        };
    };
    Pull({0, 40});
    // The pair of waits brackets the rewind: not within 14.5 seconds of rolling, but within the
    // second after. The next pair shows that the limit starts anew after a rewind.
    EXPECT_FALSE(driver->WaitUntil(rollsUntilRewound(1), 14.5));
    EXPECT_TRUE(driver->WaitUntil(rollsUntilRewound(1), 1));
    EXPECT_NEAR(glm::distance(player.GetPlayerPosition(), tee), 0, 0.01f);
    EXPECT_FALSE(driver->WaitUntil(rollsUntilRewound(2), 14.5));
    EXPECT_TRUE(driver->WaitUntil(rollsUntilRewound(2), 1.5));

    // Takes the round past 100 seconds, beyond the roughly 90 at which a match round begins its
    // countdown.
    driver->Wait(70);
    EXPECT_GT(LevelController::I->GetRoundGameplayTime(), 100);
    EXPECT_FALSE(LevelController::I->countdownRunning);
}

TEST_F(RoundTest, TheDeveloperMenuKeepsABlankNameAndFinishesTheLessonsOnlyWhenTheIntroIsSkipped) {
    driver->Tap("Panel/Name");
    // Five deletions empty the field of "guest"; the blanks typed next must then be refused and
    // the old name kept.
    for (int letter = 0; letter < 5; ++letter) {
        driver->Run("key backspace");
    }
    driver->Run("type    ");
    driver->Run("key enter");
    EXPECT_EQ(std::string(TemporaryStorage::I->Name), "guest");
    driver->Tap("DebugMenu");
    EXPECT_TRUE(DevelopMenuController::DebugMode);
    EXPECT_EQ(OnboardingController::I->LastStage(), OnboardingStage::OnboardingFinished);

    const TempFolder newPlayer;
    launch.dataFolder = newPlayer.path;
    // Starts the game again on an empty data folder. DebugMode is static and was set by the first
    // half, so the new start has to clear it rather than inherit it.
    Start();
    driver->Wait(0.2);
    driver->Tap("MainMenu");
    driver->Wait(1);
    EXPECT_FALSE(DevelopMenuController::DebugMode);
    EXPECT_EQ(OnboardingController::I->Stage(), OnboardingStage::Controls);
}

TEST_F(RoundTest, TheRingComesBackAfterAnIdleDragStaysAwayWhileHiddenAndFindsItsBall) {
    driver->StartCourse("forest_e1");
    UIController& hud = *UIController::I;
    ASSERT_TRUE(driver->WaitUntil([] { return GameController::I->playing; }, 10));
    const Vec2 ring = Driver::CenterOf("BallRing");
    // A drag of 4 pixels during the start countdown, too short to be a shot; the ring has to be
    // back afterwards.
    driver->Drag(ring, ring + Vec2(0, 4));
    driver->Wait(0.3);
    EXPECT_FALSE(hud.levelStartCountdownDone);
    EXPECT_TRUE(hud.IsBallRingShown());

    AwaitShot();
    hud.SetHideBallRing(true);
    GameController::I->ResetGame(false);
    driver->Wait(2);
    EXPECT_FALSE(hud.IsBallRingShown());
    hud.SetHideBallRing(false);
    driver->Wait(0.5);
    EXPECT_TRUE(hud.IsBallRingShown());
    const Vec2 placed = Driver::CenterOf("BallRing");
    // Moves the ring away from its ball to show that its position is set again by the game and not
    // just once when it appears.
    hud.ballRing->SetWorldPosition(Vec3(10, 10, 0));
    driver->Wait(0.25);
    EXPECT_EQ(Driver::CenterOf("BallRing"), placed);
}

TEST_F(RoundTest, ARestartWaitsLongerOutOfPlayAndAChosenCourseOutlivesItsCountdown) {
    driver->StartCourse("forest_e1");
    AwaitShot();
    // At the shot limit a further pull must leave the count where it is.
    GameController::I->shots[0] = GameController::MAX_SHOTS;
    Pull({0, 40});
    EXPECT_EQ(GameController::I->GetRoundShots(), GameController::MAX_SHOTS);
    AwaitShot();
    HoleController::I->currentHoleComponents->HoleTrigger->enterEvent.Raise();
    EXPECT_FALSE(LevelController::I->playerInHole) << "a resting ball is kinematic";

    const auto isInPlay = [] { return GameController::I->playing; };
    // From play, a restart takes between 0.2 and 0.3 seconds.
    GameController::I->ResetGame(false);
    EXPECT_FALSE(driver->WaitUntil(isInPlay, 0.2));
    EXPECT_TRUE(driver->WaitUntil(isInPlay, 0.1));
    GameController::I->ResetGame(false);
    driver->Wait(0.1);
    // Comes while the previous restart is still waiting, so the longer wait of 1.05 to 1.15
    // seconds applies. The earlier restart would have finished 0.1 to 0.2 seconds from here, so
    // the first check also shows that it was replaced.
    GameController::I->ResetGame(false);
    EXPECT_FALSE(driver->WaitUntil(isInPlay, 1.05));
    EXPECT_TRUE(driver->WaitUntil(isInPlay, 0.1));

    LevelController::I->StartCountdown();
    driver->Wait(13);
    EXPECT_EQ(State(), GameState::PlayingCustom);
    EXPECT_NE(SceneController::I->CurrentLevel(), nullptr);
    EXPECT_FALSE(Find("LoadingScreen").IsActive());
}

// Rounding to two decimals feeds into the next step: 2.5 * 1.25 = 3.125 becomes 3.12, and 3.12 *
// 1.25 gives 3.9. Carrying the unrounded 3.125 on would give 3.906, hence 3.91.
TEST(HoleMagnetTest, EachLevelGrowsFromTheRoundedOneBefore) {
    const HoleMagnet::Table table = HoleMagnet::MakeTable(2, 1.25f);
    EXPECT_THAT(std::vector(table.begin(), table.begin() + 5), ElementsAre(2, 2.5f, 3.12f, 3.9f, 4.88f));
}

}  // namespace
}  // namespace vantorel
