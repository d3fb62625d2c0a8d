/*
 * Drives a full game in simulated time and checks how opponents play replays back, and how the
 * player's own round is recorded. The fixture starts a course. Tests then take a replay from the
 * recorder, from the baked rounds or from RoundOfRests, hand it to an opponent through Assign, and
 * wait for the round to begin. Play does both steps for a ball that starts on its own first
 * sample. Events and positions are read from the opponent while the driver lets time pass, so each
 * wait is chosen against the event times in the replay.
 */
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/elements/Pipe.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/data/Constants.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/CaptureReplay.h"
#include "game/match/MatchController.h"
#include "game/match/OpponentController.h"
#include "game/match/OpponentEnvState.h"
#include "game/match/emotes/EmotesManager.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/CloudAssetsConfig.h"
#include "game/startup/Loading.h"
#include "support/BakedRounds.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace vantorel {
namespace {

using testing::ElementsAre;

// Subscribes for callbacks that capture local variables, so that the subscriber leaves scope with
// them and not with the fixture.
struct Listener final : Tracked {};

class PlaybackTest : public GameTest {
protected:
    PlaybackTest() {
        Start().StartCourse("forest_e1");
        MatchController::I->develSpawnPos = 0;
    }

    static OpponentController& Opponent(int index = 0) { return *MatchController::I->opponents.at(index); }

    static Vec3 Spawn(int index) {
        return SceneController::I->CurrentLevel()->spawnPositions.at(index)->WorldPosition();
    }

    // Copies the replay, so later changes to the caller's record do not reach the opponent; read
    // results from the opponent's own replay. The start is written after PlayReplay and may differ
    // from the first sample, which is how a test makes a ball begin off its recorded way.
    static void Assign(const ReplayV1& replay, Vec3 start, int index = 0) {
        Opponent(index).PlayReplay(std::make_shared<ReplayV1>(replay));
        Opponent(index).startPosition = start;
        Opponent(index).UpdateStartingPosition();
    }

    // A failed assertion here leaves only this helper, and the test that called it runs on.
    void AwaitStart() {
        ASSERT_TRUE(driver->WaitUntil([] { return LevelController::I->playingRound; }, 20));
    }

    /// A ball that shoots each second, lies at each of these distances from the hole in turn, and then drops.
    static ReplayV1 RoundOfRests(std::vector<float> distances) {
        // For {9} a final 0 is added, giving shots and moves at 1 and 2 seconds, one rest at 1.5
        // and timeToHole 2.1. An empty list gives the single shot at 1 that drops at 1.1.
        ReplayV1 replay;
        distances.push_back(0);
        for (float time = 1; const float distance : distances) {
            replay.shootEvents.emplace_back(time);
            MoveEvent& move = replay.moveEvents.emplace_back(time);
            // Ten equal samples put the ball at its place at once. The rotations need the same
            // count, as the two lists run in parallel.
            move.positions.assign(10, HoleController::I->GetHolePosition() - FORWARD * distance);
            move.rotations.resize(10);
            replay.idleEvents.emplace_back(time + 0.5f);
            replay.timeToHole = time + 0.1f;
            ++time;
        }
        // The last shot drops into the hole, so it has no rest of its own.
        replay.idleEvents.pop_back();
        return replay;
    }

    void Play(const ReplayV1& replay) {
        Assign(replay, replay.moveEvents.front().positions.front());
        AwaitStart();
    }

    /// Where a ball is after each physics step that `run` brings about.
    static std::vector<Vec3> Trace(const Object& ball, const std::function<void()>& run) {
        std::vector<Vec3> way;
        // Declared after the list that the callback fills, so it is destroyed first.
        const Listener listener;
        World::I->Simulate.Subscribe(&listener, [&] { way.push_back(ball.WorldPosition()); });
        run();
        return way;
    }
};

// Measures to the sampled points, not to the lines between them. An empty way gives the largest
// float, which fails any upper bound.
float DistanceToWay(Vec3 point, std::span<const Vec3> way) {
    float least = std::numeric_limits<float>::max();
    for (const Vec3& other : way) {
        least = std::min(least, glm::distance(point, other));
    }
    return least;
}

// Records a round of the simulated golfer, sends the record through the codec, plays it on the
// same course and compares the two ways step by step, once for each setting of frameSkip.
TEST_F(PlaybackTest, ARecordedRoundRetracesTheLiveBall) {
    for (const bool frameSkip : {false, true}) {
        SCOPED_TRACE(frameSkip);
        CaptureReplay::I->frameSkip = frameSkip;
        driver->golfer.skill = Skill::OfLevel(0.3f);
        driver->golfer.skill.plannedShots = 5;
        driver->StartCourse("forest_e4");
        AwaitStart();
        const std::vector<Vec3> live = Trace(*PlayerController::I->playerBall, [&] {
            ASSERT_TRUE(driver->golfer.PlayRound(GameController::MAX_SHOTS));
            // The extra second lengthens the live trace, so that the window of seven steps used
            // below still fits when the played ball nears the end of its way.
            driver->Wait(1);
        });
        const int shots = GameController::I->GetRoundShots();
        // A decoded copy is taken before the next course starts, so playback does not depend on
        // what the recorder does then.
        const ReplayV1 replay =
            ReplayCodec::FromCompressedText(ReplayCodec::ToCompressedText(*CaptureReplay::I->replay));

        driver->StartCourse("forest_e4");
        Play(replay);
        const std::vector<Vec3> played = Trace(Opponent().GetObject(), [&] {
            ASSERT_TRUE(driver->WaitUntil([] { return Opponent().opponentInHoleFired; }, 120));
        });
        EXPECT_EQ(Opponent().currentShots, shots);
        EXPECT_NEAR(LevelController::I->GetRoundGameplayTime(), replay.timeToHole, 0.05f);

        // Within three steps of the same moment. A step between two samples cuts the corner of a rebound.
        int exact = 0;
        // Skips the steps before the first move. That move must lie at least three steps into the
        // round, or the unsigned `step - 3` below would wrap around.
        const auto first = static_cast<std::size_t>(replay.moveEvents.front().time / STEP_SECONDS) + 1;
        for (std::size_t step = first; step < played.size(); ++step) {
            const float distance = DistanceToWay(played[step], std::span(live).subspan(step - 3, 7));
            ASSERT_LT(distance, frameSkip ? 0.6f : 1e-4f) << "in step " << step;
            // Counts the steps that match closely. The looser bound above lets a rebound stray
            // under frameSkip, but more than 98 percent must still be exact: of 1000 steps, at
            // least 981.
            exact += distance < 0.01f ? 1 : 0;
        }
        EXPECT_GT(exact, (played.size() - first) * 98 / 100);
        driver->Wait(1);
        EXPECT_FALSE(Opponent().GetObject().IsActive());
    }
}

bool IsInPipe(Vec3 position) {
    for (const Pipe* pipe : SceneController::I->CurrentLevel()->GetObject().GetAllInChildren<Pipe>()) {
        for (std::size_t node = 1; node < pipe->pipeNodes.size(); ++node) {
            const Vec3 from = pipe->pipeNodes[node - 1]->WorldPosition();
            const Vec3 to = pipe->pipeNodes[node]->WorldPosition();
            if (glm::distance(from, position) + glm::distance(position, to) < glm::distance(from, to) + 0.5f) {
                return true;
            }
        }
    }
    return false;
}

/// Whether the ball is drawn going through something that stands still in the last step.
bool HasPassedThroughWall(const Object& ball, Vec3 before) {
    const Vec3 move = ball.WorldPosition() - before;
    // A drawn position exactly equal to the physical one is taken as a jump, with no way drawn in
    // between. Moves that are almost zero are left out too, since they give the ray no usable
    // direction.
    const bool hasLeapt = ball.DrawnPose().position == ball.WorldPosition();
    if (hasLeapt || glm::length(move) < 1e-4f) {
        return false;
    }
    // The ray covers just this frame's move and sees only the boundary layer. A hit does not count
    // if the collider moves, or if either end of the move is in a pipe, since pipes may lead
    // through walls.
    const auto hit = Physics::I->Raycast(before, move, glm::length(move), {Layer(Constants::LAYER_BOUNDRIES).Bit()});
    return hit && !hit->collider->moving && !IsInPipe(before) && !IsInPipe(ball.WorldPosition());
}

TEST_F(PlaybackTest, OpponentsFromOtherSpawnsNeverPassThroughWalls) {
    for (const std::string& course : PoolCourses()) {
        const std::vector<ReplayV1> rounds = BakedRounds(course);
        ASSERT_GE(rounds.size(), 10);
        // Two groups of five rounds, 0 to 4 and 5 to 9, which is why at least ten are required
        // above.
        for (const int first : {0, 5}) {
            driver->StartCourse(course);
            std::array<Vec3, MatchController::OPPONENT_COUNT> before;
            for (int index = 0; index < std::ssize(before); ++index) {
                const ReplayV1& round = rounds[first + index];
                // Gives each ball a spawn other than its recorded one. With six spawns, a round
                // from spawn 4 at index 3 starts at (4 + 1 + 3) % 6 = 2, and shifts of 1 to 5
                // never come back to the recorded spawn.
                before[index] = Spawn((round.spawnPositionIndex + 1 + index) % MatchController::SPAWN_COUNT);
                Assign(round, before[index], index);
            }
            const Listener listener;
            World::I->FrameEnded.Subscribe(&listener, [&] {
                // Repeated each frame, so that a countdown that begins at any time in the round is
                // stopped before it can cut the playback short.
                LevelController::I->StopCountdown();
                for (int index = 0; index < std::ssize(before); ++index) {
                    const Object& ball = Opponent(index).GetObject();
                    EXPECT_FALSE(HasPassedThroughWall(ball, before[index]))
                        << course << ", round " << first + index << ", at "
                        << LevelController::I->GetRoundGameplayTime();
                    // Must follow the check, which needs the position of the frame before.
                    before[index] = ball.WorldPosition();
                }
            });
            EXPECT_TRUE(driver->WaitUntil([] { return LevelController::I->GetOpponentsInHoleNumber() == 5; }, 200));
        }
    }
}

// The ball starts one unit nearer to the wall than its record does. If that offset were kept, the
// recorded roll at 0.25 before the wall would be played 0.75 behind it, so the blend has to end
// sooner.
TEST_F(PlaybackTest, ABlendThatWouldLeadThroughAWallEndsBeforeIt) {
    const LayerMask walls{Layer(Constants::LAYER_BOUNDRIES).Bit()};
    const Vec3 start = Spawn(0);
    const float toWall = Physics::I->Raycast(start, RIGHT, 20, walls).value().distance;

    // Recorded a unit further from the wall, to which it darts and along which it then rolls.
    ReplayV1 replay = RoundOfRests({});
    MoveEvent& move = replay.moveEvents.front();
    // Kept equal to the number of positions filled in below.
    move.rotations.resize(50);
    move.positions.clear();
    for (float step = 0; step < 50; ++step) {
        // Starts at -1 and gains 0.4 per sample until 0.25 before the wall. With the wall 5 away,
        // sample 14 is at 4.6, and from sample 15 on the ball stays at 4.75.
        move.positions.push_back(start + RIGHT * std::min(0.4f * step - 1, toWall - 0.25f));
    }
    Assign(replay, start);
    AwaitStart();
    for (const Vec3& position : Trace(Opponent().GetObject(), [&] { driver->Wait(2.5); })) {
        ASSERT_LT(position.x, start.x + toWall - 0.1f);
    }
    // Compared exactly: once the blend is over, nothing of the offset may remain.
    EXPECT_EQ(Opponent().GetObject().WorldPosition(), move.positions.back());
}

TEST_F(PlaybackTest, ABallIsNeverBetweenThePortalsThatItLeaps) {
    ReplayV1 replay = RoundOfRests({20, 18});
    replay.frameSkipped = true;
    std::vector<Vec3>& samples = replay.moveEvents[1].positions;
    // The second move leaps between samples 4 and 5, from 18 before the hole to 6 before it.
    std::fill(samples.begin() + 5, samples.end(), samples.front() + FORWARD * 12.0f);
    Play(replay);
    // The second move begins at 2 seconds, so the 30 single frames start just after it and cover
    // the leap. Each drawn position must lie on one of the two places, never between them.
    driver->Wait(2.05);
    for (int frame = 0; frame < 30; ++frame) {
        driver->RunFrames(1);
        EXPECT_LT(DistanceToWay(Opponent().GetObject().DrawnPose().position, samples), 1e-3f);
    }
}

// Shots count from 1, so the rests lie 26, 12, 11, 12, 9 and 8 from the hole after shots 1 to 6.
// Misses are expected for shots 4 to 6 only, although shot 2 also rests at 12.
TEST_F(PlaybackTest, RestsAreJudgedAndEmotesSent) {
    ReplayV1 replay = RoundOfRests({26, 12, 11, 12, 9, 8});
    replay.powerupEvents = {{1.7f, ReplayEventType::PowerupJump, true}, {2.1f, ReplayEventType::PowerupJump, false}};
    // Two emotes at the same moment, one with the number 9999. Both must be sent, and both by ball
    // 1.
    replay.emoteEvents = {{0.5f, 2}, {0.5f, 9999}};
    std::vector<int> misses;
    std::vector<int> jumps;
    std::vector<int> emotes;
    Opponent().MissedHole.Subscribe(this, [&] { misses.push_back(Opponent().currentShots); });
    Opponent().LandedJump.Subscribe(this, [&] { jumps.push_back(Opponent().currentShots); });
    EmotesManager::EmoteSent.Subscribe(this, [&](const Emote&, int ball) {
        // Only the first 0.6 seconds count, which keeps emotes sent later in the round out of the
        // list.
        if (LevelController::I->playingRound && LevelController::I->GetRoundGameplayTime() < 0.6f) {
            emotes.push_back(ball);
        }
    });
    Play(replay);
    driver->Wait(8);
    EXPECT_THAT(misses, ElementsAre(4, 5, 6));
    EXPECT_THAT(jumps, ElementsAre(2));
    EXPECT_THAT(emotes, ElementsAre(1, 1));
}

TEST_F(PlaybackTest, ATimeoutEndsShotsAndPowerupsAndScoresTheMost) {
    ReplayV1 replay = RoundOfRests({9, 5});
    replay.powerupEvents = {{1.8f, ReplayEventType::PowerupGhost, true}};
    Play(replay);
    // At 1.6 the first shot has come to rest, while the ghost at 1.8 and the second shot at 2 are
    // still ahead. After the timeout neither may happen, so the shot count stays at 1.
    driver->Wait(1.6);
    Opponent().RoundTimedOut();
    driver->Wait(0.5);
    EXPECT_FALSE(Opponent().IsGhostActive());
    Opponent().GracePeriodEnded();
    // Runs well past the recorded timeToHole of 3.1, to show that the ball does not drop after
    // all.
    driver->Wait(3);
    EXPECT_EQ(Opponent().currentShots, 1);
    EXPECT_TRUE(Opponent().replayDidTimeout);
    EXPECT_FALSE(Opponent().opponentInHoleFired);
    EXPECT_EQ(Opponent().replay->shots, GameController::MAX_SHOTS);
}

TEST_F(PlaybackTest, ABallWhoseSamplesEndEarlyStillReachesTheHole) {
    ReplayV1 replay = RoundOfRests({9});
    // The last move starts at 2 and has only ten samples, so they run out long before this time.
    replay.timeToHole = 4;
    Play(replay);
    driver->Wait(4.1);
    EXPECT_TRUE(Opponent().opponentInHoleFired);
}

TEST_F(PlaybackTest, ATutorialOpponentHoldsItsLastPuttForThePlayerAlsoThroughPauses) {
    AwaitStart();
    OnboardingController::I->InitOnboarding(OnboardingStage::ShotsAndTimeout);
    // The intro that this begins would go on to load the lesson's own course.
    Loading::I->PauseLoading(Loading::PauseReason::ConnectionLost);
    // Two seconds pass while paused, longer than any gap between the replay's events, so a clock
    // that ran on would show in the checks that follow.
    const auto pause = [&] {
        LevelController::I->Pause(false);
        driver->Wait(2);
        LevelController::I->Unpause(false);
    };
    Play(RoundOfRests({9}));
    pause();
    driver->Wait(2);
    // The first shot is recorded at 1 second and two unpaused seconds have gone by, yet nothing is
    // played until the trigger.
    EXPECT_EQ(Opponent().currentShots, 0);

    Opponent().TriggerOnboardingReplay();
    pause();
    driver->Wait(3);
    ASSERT_TRUE(Opponent().waitingForPlayer);
    const Vec3 rest = Opponent().GetObject().WorldPosition();
    pause();
    driver->Wait(1);
    EXPECT_EQ(Opponent().GetObject().WorldPosition(), rest);

    // Stands for the player's ball dropping, which releases the held putt after the delay. The
    // record drops 0.1 after its last shot, which fits into the 0.2 waited below.
    HoleController::I->ballInHole.Raise();
    driver->Wait(Opponent().onboardingResumeAfterWaitDelay);
    EXPECT_FALSE(Opponent().opponentInHoleFired);
    driver->Wait(0.2);
    EXPECT_TRUE(Opponent().opponentInHoleFired);
}

TEST_F(PlaybackTest, SandIsCountedAndGemsComeInBulk) {
    Assign(RoundOfRests({9}), Spawn(1));
    OpponentEnvState& state = *Opponent().GetObject().Get<OpponentEnvState>();
    // Leaving before entering must not count below zero. Otherwise the two entries and one exit
    // that follow would come to 0, and inSand would be false too early.
    state.LeftSand();
    state.EnteredSand();
    state.EnteredSand();
    state.LeftSand();
    EXPECT_TRUE(state.inSand);
    state.LeftSand();
    EXPECT_FALSE(state.inSand);

    std::vector<int> bulks;
    Opponent().BulkOfGemsCollected.Subscribe(this, [&] { bulks.push_back(Opponent().gemsCollected.front()); });
    // The 45 pickups of 2 make 90. The event comes at the 21st and the 42nd pickup, and the last 6
    // raise no third one.
    for (int gem = 0; gem < 45; ++gem) {
        Opponent().GemPickedUp(2);
    }
    EXPECT_THAT(bulks, ElementsAre(42, 84));
}

// The first shot leaves two moves in the record and the second adds just one, making three. If
// later shots were split as well, there would be four.
TEST_F(PlaybackTest, TheFirstHitSplitsTheFirstMoveOnly) {
    for (const std::size_t moves : {2, 3}) {
        ASSERT_TRUE(driver->golfer.AwaitTurn());
        ASSERT_TRUE(Finger(driver->game).Play({90, 45}));
        driver->Wait(8);
        EXPECT_EQ(CaptureReplay::I->replay->moveEvents.size(), moves);
    }
}

// The record of a round that was left is never stored. Its ball waits at the tee, neither rolling nor at rest.
TEST_F(PlaybackTest, ARoundThatIsLeftIsRecordedNoFurther) {
    const auto samples = [] {
        std::size_t count = 0;
        for (const MoveEvent& move : CaptureReplay::I->replay->moveEvents) {
            count += move.positions.size();
        }
        return count;
    };
    ASSERT_TRUE(driver->golfer.AwaitTurn());
    ASSERT_TRUE(Finger(driver->game).Play({90, 45}));
    // The ball must still be rolling here, or there would be nothing left to record after leaving.
    ASSERT_FALSE(PlayerController::I->IsIdle());
    GameController::I->LeaveMatch();
    const std::size_t recorded = samples();
    driver->Wait(5);
    EXPECT_FALSE(CaptureReplay::I->capturing);
    EXPECT_EQ(samples(), recorded);
}

TEST_F(PlaybackTest, AFinishedRoundIsSavedWithoutItsShotsAndThenUploadedWithThem) {
    const LogCapture log;
    CaptureReplay::I->saveLocal = true;
    CloudAssetsConfig::I->CaptureReplays = true;
    ASSERT_TRUE(driver->golfer.PlayRound(GameController::MAX_SHOTS));
    driver->Wait(1);
    EXPECT_EQ(CaptureReplay::I->replay->shots, GameController::I->GetRoundShots());
    EXPECT_EQ(log.errors.size(), 1) << "no server is set";

    const std::filesystem::path file = *std::filesystem::directory_iterator(folder.path / CaptureReplay::FOLDER);
    EXPECT_THAT(file.filename(), testing::MatchesRegex("[0-5]_forest_e1_2026-03-1._..-..-.._[1-9][0-9]{3}\\.bytes"));
    // The file name is also the key that the codec needs to read the file back.
    ReplayV1 saved = ReplayCodec::FromFile(file.filename(), ReadFile(file).value());
    // Checks that the saved count is 0 and puts the recorder's count in its place, so that the
    // comparison below covers all other fields.
    EXPECT_EQ(std::exchange(saved.shots, CaptureReplay::I->replay->shots), 0);
    EXPECT_TRUE(saved == *CaptureReplay::I->replay);
}

}  // namespace
}  // namespace vantorel
