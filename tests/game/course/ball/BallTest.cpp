/*
 * Checks the ball's movement, surfaces, power-ups and outfit in a running round, on a yard set
 * apart from the course. SetUp starts the round, spawns the yard, tees the ball up and only then
 * begins to record sounds. Most tests follow one path from there: put the ball in place with
 * TeeUp, fire with Shoot, let Settle wait for rest, then read the state from the player. Surface
 * changes are mostly made by calling the player's Entered and Left methods directly, while the
 * pipe and the walls are met by actually rolling into them.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/course/ball/BallOutfit.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/elements/GemController.h"
#include "game/course/round/SceneController.h"
#include "game/data/Constants.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingController.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace vantorel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Where a ball rests at the yard's origin.
const Vec3 TEE{0, 500.2f, 0};
const Vec3 BEFORE_WALL = TEE + Vec3(-10, 0, 0);
const Vec3 BEFORE_PIPE = TEE + Vec3(10, 0, 0);

/// The real ball in a running round, moved to a yard of its own.
class BallTest : public GameTest {
protected:
    void SetUp() override {
        // A fatal failure inside PlayCourse would return only from that call. The wrapper stops
        // SetUp too, before the player is fetched.
        ASSERT_NO_FATAL_FAILURE(PlayCourse("forest_e1"));
        player = PlayerController::I;
        ball = player->ballController;
        Scenes::I->Spawn("fixtures/ball/yard", World::I->Root());
        TeeUp(TEE);
        Audio::I->SoundBegan.Subscribe(this, [this](const Sound& sound, float) { sounds.push_back(sound.name); });
    }

    void TeeUp(Vec3 position) {
        // ResetBall sends the ball to its start position, so that has to be set first.
        player->SetStartPosition(position);
        player->ResetBall();
        Settle();
    }

    void Settle() {
        // Two frames pass first, so that the wait judges the state after a shot or reset has begun
        // to act and not the one before it. A rewind in progress does not count as rest.
        driver->RunFrames(2);
        ASSERT_TRUE(driver->WaitUntil([this] { return player->IsIdle() && !player->rewinding; }, 14));
    }

    bool Shoot(int strength, bool overpower = false) {
        // The last argument is a point the ball is shot away from: one unit behind it sends it
        // towards +z.
        return ball->Shoot(strength, overpower, player->GetPlayerPosition() - FORWARD);
    }

    float DistanceTo(Vec3 point) const { return glm::distance(player->GetPlayerPosition(), point); }
    float Speed() const { return glm::length(player->GetBallVelocity()); }
    bool IsVisible() const { return player->outfit->renderer->IsOn(); }

    Ref<PlayerController> player;
    Ref<BallController> ball;
    std::vector<std::string> sounds;
};

TEST_F(BallTest, AFullShotRollsItsLengthAndGoesIdleOnce) {
    std::vector<std::string> events;
    ball->ballStartedMoving.Subscribe(this, [&] { events.emplace_back("moving"); });
    ball->ballWentIdle.Subscribe(this, [&] { events.emplace_back("idle"); });
    Shoot(100);
    EXPECT_NEAR(Speed(), 31.6f, 0.01f);
    Settle();
    // The further second would let a second idle event show up before the list is compared.
    driver->Wait(1);
    EXPECT_NEAR(DistanceTo(TEE), 31, 0.5f);
    EXPECT_TRUE(player->IsKinematic());
    EXPECT_THAT(events, ElementsAre("moving", "idle"));
}

TEST_F(BallTest, TheSkinRollsAsFarAsTheBallGoesAndTheHatStaysUpright) {
    player->rendererGO->rotation = Quat();
    // The weakest shot keeps the roll under half a turn. Beyond that atan2 would wrap and no
    // longer match the distance divided by the radius.
    Shoot(1);
    Settle();
    const Vec3 top = player->GetPlayerRotation() * UP;
    EXPECT_NEAR(std::atan2(top.z, top.y), DistanceTo(TEE) / player->GetBallRadius(), 0.1f);
    EXPECT_LT(Angle(player->hatParent->WorldRotation() * UP, UP), 0.1f);
}

TEST_F(BallTest, SandWeakensAndLiftsAShotButAJumpKeepsItsForce) {
    // A resting ball ignores sand, so it has to be released before EnteredSand can count.
    ball->OutsideForceWillApply();
    player->EnteredSand();
    Settle();
    sounds.clear();
    Shoot(40);
    // Speed is 0.316 for each percent, so 40 gives 12.64, of which the sand leaves three tenths,
    // about 3.79.
    EXPECT_NEAR(Speed(), 12.64f * 0.3f, 0.01f);
    EXPECT_NEAR(Angle(player->GetBallVelocity(), UP), 65, 0.1f);
    EXPECT_THAT(sounds, ElementsAre("game_sand_shoot", "game_club_hit"));

    Settle();
    player->SetJumpActive(true);
    player->SetSuperAimActive(true);
    sounds.clear();
    // The ball still lies in sand, yet the jump gives it the full speed and its own sound. The
    // super aim keeps the shot straight, so x stays at 0, and both are used up by this one shot.
    Shoot(100);
    EXPECT_NEAR(Speed(), 31.6f, 0.01f);
    EXPECT_NEAR(Angle(player->GetBallVelocity(), UP), 65, 0.1f);
    EXPECT_NEAR(player->GetBallVelocity().x, 0, 1e-4f);
    EXPECT_THAT(sounds, ElementsAre("game_jump_shoot", "game_club_hit"));
    EXPECT_FALSE(player->jumpActive || player->superAimActive);
}

TEST_F(BallTest, ALessonCanRefuseAShotAndOverpowerNeedsItsLevel) {
    player->fireOnlyWithPercentage = 100;
    EXPECT_FALSE(Shoot(99));
    player->fireOnlyWithOverpower = true;
    player->clubController->SetOverpowerLevel(0);
    EXPECT_FALSE(Shoot(100, true));
    // Both refused shots must leave the ball at rest, still held by no physics.
    EXPECT_TRUE(player->IsKinematic());

    player->clubController->SetOverpowerLevel(1);
    EXPECT_TRUE(Shoot(100, true));
    EXPECT_GT(Speed(), 35);
}

TEST_F(BallTest, ClubTablesCompoundTheirRoundingAndScatterGoesByStrength) {
    const ClubController& club = *player->clubController;
    // Each bonus is the one before it times 1.1, rounded to two places before the next step. That
    // differs from rounding the exact powers: 2.14 * 1.1 = 2.354 gives 2.35, while 1.1 to the
    // ninth is 2.358.
    EXPECT_THAT(club.guildelineLengthBonuses,
                testing::Pointwise(testing::FloatEq(), {1.0f, 1.1f, 1.21f, 1.33f, 1.46f, 1.61f, 1.77f, 1.95f, 2.14f,
                                                        2.35f, 2.58f, 2.84f, 3.12f, 3.43f, 3.77f, 4.15f}));
    for (const auto& [strength, degrees] : {std::pair(49, 0), {50, 2}, {80, 2}, {81, 4}}) {
        EXPECT_EQ(club.GetAccuracyPenalty(strength, false), degrees) << strength;
    }
    // An overpowered shot scatters by 7 degrees even at a strength that otherwise has no scatter.
    EXPECT_EQ(club.GetAccuracyPenalty(10, true), 7);
}

TEST_F(BallTest, AClubGainsItsBonusOnlyInItsOwnWorldsAndNeverPassesTheTopLevel) {
    Club& club = *TemporaryStorage::I->GetCustomization<Club>(Enums::Customization::Club, -1);
    // Power is set to 20 to exceed the top level of 15, so that entry reads 15 with or without a
    // bonus. This is why the check below sums the other three bonuses only.
    club.stats = {20, 0, 1, 1};
    const Club::Stats bonus = club.GetUpgradedStats(true);
    ASSERT_GT(bonus[1] + bonus[2] + bonus[3], 0);
    Level level;
    TemporaryStorage::I->GeneratedLevels = {&level};
    GameController::I->gameState = GameController::GameState::PlayingFirst;
    ClubController& stats = *player->clubController;
    // Takes the loading method as a member pointer, so both ways of loading can be compared on the
    // same club and level.
    const auto levelsAfter = [&](void (ClubController::*load)(), char element) {
        level.element = element;
        (stats.*load)();
        return Club::Stats{stats.powerLevel, stats.overpowerLevel, stats.accuracyLevel, stats.guidelineLevel};
    };
    EXPECT_THAT(levelsAfter(&ClubController::InitialLoadClubStats, club.elements[0]),
                ElementsAre(15, bonus[1], 1 + bonus[2], 1 + bonus[3]));
    EXPECT_THAT(levelsAfter(&ClubController::InitialLoadClubStats, '?'), ElementsAre(15, 0, 1, 1));
    EXPECT_THAT(levelsAfter(&ClubController::LoadClubStats, club.elements[0]), ElementsAre(15, 0, 1, 1))
        << "no bonus before the first club is unlocked";
    // The list points at the local level, so it must be emptied before that goes out of scope.
    TemporaryStorage::I->GeneratedLevels = {};
}

TEST_F(BallTest, TheSuperAimLessonsFirstShotMissesByTheFullError) {
    OnboardingController::I->InitOnboarding(OnboardingStage::PowerupSuperAim);
    player->clubController->LoadClubStats();
    ASSERT_TRUE(Shoot(100, true));
    // Seven degrees is the whole overpower scatter, measured on the ground from the +z direction
    // of the shot.
    EXPECT_NEAR(SignedAngle(Vec2(0, 1), Vec2(player->GetBallVelocity().x, player->GetBallVelocity().z)), 7, 0.01f);
}

TEST_F(BallTest, OverlappingVolumesAreOneStay) {
    player->EnteredSand();
    EXPECT_FALSE(player->inSand) << "a resting ball notices no sand";
    Shoot(30);
    sounds.clear();
    // Entries are counted, so two overlapping patches need two exits. Only the first entry plays
    // the landing sound, and the one made at rest above adds nothing to the count.
    player->EnteredSand();
    player->EnteredSand();
    player->LeftSand();
    EXPECT_TRUE(player->inSand);
    EXPECT_THAT(sounds, ElementsAre("game_sand_land"));
    player->LeftSand();
    EXPECT_FALSE(player->inSand);
    EXPECT_EQ(ball->forcePenalty, 1);
}

TEST_F(BallTest, WaterAndFallsRewindToTheLastShotButNotAfterAReset) {
    Shoot(10);
    Settle();
    const Vec3 lie = player->GetPlayerPosition();
    Shoot(10);
    // The rewind goes to where this second shot was taken, not to the tee.
    player->EnteredWater();
    ASSERT_TRUE(driver->WaitUntil([&] { return player->rewinding; }, 10));
    player->LeftWater();
    Settle();
    EXPECT_LT(DistanceTo(lie), 0.01f);

    // Aimed from ahead of the ball, this shot goes back past the tee and falls. A strength of 49
    // is the highest without scatter.
    ball->Shoot(49, false, lie + FORWARD);
    Settle();
    EXPECT_LT(DistanceTo(lie), 0.01f);

    player->EnteredWater();
    player->RewindBall();
    // The reset inside TeeUp must call off both the water's rewind and the explicit one. If either
    // survived, the next shot would end back at the tee.
    TeeUp(TEE);
    Shoot(10);
    Settle();
    EXPECT_GT(DistanceTo(TEE), 2);
}

TEST_F(BallTest, APipeHidesTheBallAndLetsItOutOnce) {
    int exits = 0;
    ball->ballLeftPipe.Subscribe(this, [&] { ++exits; });
    TeeUp(BEFORE_PIPE);
    Shoot(30);
    driver->Wait(0.8);
    EXPECT_FALSE(IsVisible());
    ASSERT_TRUE(driver->WaitUntil([&] { return exits > 0; }, 2));
    // The ball goes in along z and comes out along x at the pipe's own speed, not at the speed of
    // the shot.
    EXPECT_NEAR(player->GetBallVelocity().x, 5, 0.15f);
    Settle();
    EXPECT_TRUE(IsVisible());
    EXPECT_LT(DistanceTo(BEFORE_PIPE + Vec3(7, 0, 16)), 0.3f);
    EXPECT_EQ(exits, 1);
}

TEST_F(BallTest, APortalKeepsOrReversesTheVelocityAndIgnoresASecondEntry) {
    const Vec3 exit = TEE + Vec3(5, 0, 20);
    for (const bool inverts : {false, true}) {
        TeeUp(TEE);
        Shoot(40);
        player->EnteredTeleport(exit, inverts, 0.3f);
        // While the first trip lasts, a second entry with a different exit and a shorter delay
        // must change nothing.
        player->EnteredTeleport(TEE, false, 0.1f);
        ASSERT_TRUE(driver->WaitUntil([&] { return !player->IsTravelingInTeleport(); }, 1));
        EXPECT_LT(DistanceTo(exit), 0.01f);
        EXPECT_NEAR(player->GetBallVelocity().z, inverts ? -12.64f : 12.64f, 0.01f);
        driver->RunFrames(3);
        EXPECT_NEAR(player->GetPlayerPosition().y, TEE.y, 0.01f);
    }
}

TEST_F(BallTest, AResetOrRewindCallsOffAPipeAndAPortal) {
    for (const auto callOff : {&PlayerController::ResetBall, &PlayerController::RewindBall}) {
        for (const bool byPortal : {false, true}) {
            TeeUp(BEFORE_PIPE);
            Shoot(30);
            if (byPortal) {
                player->EnteredTeleport(TEE, false, 1);
            }
            // The ball is hidden in the pipe or the portal by now. The portal would deliver it to
            // TEE after one second, well within the two seconds waited below, so a trip that was
            // not called off would show.
            driver->Wait(0.6);
            ASSERT_FALSE(IsVisible());
            (player->*callOff)();
            driver->Wait(2);
            EXPECT_LT(DistanceTo(BEFORE_PIPE), 0.01f);
            EXPECT_TRUE(IsVisible() && player->IsIdle());
        }
    }
}

TEST_F(BallTest, ACourseThatIsUnloadedTakesItsSurfacesWithIt) {
    ball->OutsideForceWillApply();
    player->EnteredSand();
    Settle();
    // Unlike sand, river and ice register even with the ball at rest, so all three are set when
    // the course goes. The test makes no Left calls: unloading alone has to clear them.
    player->EnteredRiver();
    player->EnteredIce();
    ASSERT_TRUE(player->inSand && player->inRiver && player->onIce && player->IsKinematic());

    // As at the end of a match, which leaves the ball as it was until the next one.
    SceneController::I->UnloadLevel(SceneController::I->activeLevelName);
    driver->Wait(0.1);
    EXPECT_FALSE(player->inSand || player->inRiver || player->onIce);
    EXPECT_EQ(ball->forcePenalty, 1);
}

TEST_F(BallTest, TheGuardPutsBackABallThatSkippedAWall) {
    TeeUp(BEFORE_WALL);
    // Moving the ball's object directly looks to the guard like a single step that crossed the
    // wall. It must end on the near side, at z = 4.95 - 0.18 = 4.77.
    player->playerBall->SetWorldPosition(BEFORE_WALL + FORWARD * 6.0f);
    driver->RunFrames(2);
    EXPECT_NEAR(player->GetPlayerPosition().z, 4.95f - 0.18f, 0.001f);
}

TEST_F(BallTest, TheGuardLeavesABallThatReboundedRoundAPostWithinOneStep) {
    player->SetPlayerPosition(TEE + Vec3(-12.63f, 0, 4.12f), false);
    player->GetRigidbody().velocity = {63, 0, 63};
    // Counts physics steps, not frames, because the expected point depends on exactly how many
    // steps have run. It has a smaller z than the start despite the launch towards +z, so the ball
    // really bounced.
    const auto lastStep = GameTime::I->Steps() + 3;
    driver->WaitUntil([&] { return GameTime::I->Steps() == lastStep; }, 1);
    EXPECT_LT(DistanceTo(TEE + Vec3(-9, 0, 1.75f)), 0.15f);
}

TEST_F(BallTest, PowerUpsWaitForTheBallToRestAndTheMagnetLastsOneShot) {
    std::vector<bool> jumps;
    Shoot(5);
    driver->RunFrames(3);
    player->jumpChanged.Subscribe(this, [&](bool isOn) { jumps.push_back(isOn); });
    // Set while the ball rolls, these wait for it to rest. The super aim is switched off again
    // before that, so its sound must never play.
    player->SetJumpActive(true);
    player->SetGhostActive(true);
    player->SetSuperAimActive(true);
    player->SetSuperAimActive(false);
    driver->Wait(0.5);
    EXPECT_THAT(jumps, IsEmpty());
    EXPECT_FALSE(player->magneting);

    Settle();
    EXPECT_THAT(jumps, ElementsAre(true));
    EXPECT_THAT(sounds, testing::Not(Contains("game_aim_activate")));
    Shoot(5);
    // The magnet has to work during the shot that follows its activation and be gone once that
    // shot has settled.
    driver->Wait(0.5);
    EXPECT_TRUE(player->magneting);
    Settle();
    EXPECT_FALSE(player->magneting || player->ghostActive);
}

TEST_F(BallTest, TheMagnetFetchesTheGemsItMeetsAndLetsGoOfOnesThatAreGone) {
    Object& unloading = Find("Yard").AddChild("Unloading");
    const auto gemAt = [](Object& parent, const char* position) {
        return Scenes::I->Spawn("courses/elements/gem", parent, {{"position", position}})->Get<GemController>();
    };
    const Ref<GemController> beside = gemAt(Find("Yard"), "2.5 0 0");
    const Ref<GemController> ahead = gemAt(Find("Yard"), "1 0 6");
    const Ref<GemController> far = gemAt(Find("Yard"), "8 0 6");
    // This gem and the next are pulled at the same time: one is then destroyed in mid-pull, the
    // other has its parent switched off.
    const Ref<GemController> doomed = gemAt(Find("Yard"), "-1 0 5");
    const Ref<GemController> stranded = gemAt(unloading, "1 0 5.5");
    const Vec3 doomedAt = doomed->GetObject().WorldPosition();
    const Vec3 strandedAt = stranded->GetObject().WorldPosition();
    driver->Wait(1);
    player->SetGhostActive(true);
    driver->Wait(1);
    ASSERT_TRUE(player->magneting);
    EXPECT_FALSE(beside->pickedUp) << "only a gem that comes within reach is drawn in";

    Shoot(20);
    ASSERT_TRUE(driver->WaitUntil(
        [&] {
            return doomed->GetObject().WorldPosition() != doomedAt &&
                   stranded->GetObject().WorldPosition() != strandedAt;
        },
        2));
    doomed->GetObject().Destroy();
    unloading.SetActive(false);
    const Vec3 strandedLeft = stranded->GetObject().WorldPosition();
    Settle();
    EXPECT_TRUE(ahead->pickedUp);
    // The path runs along z, so the gem beside the tee is nearest at the start and never comes
    // closer than 2.5.
    EXPECT_FALSE(beside->pickedUp || far->pickedUp || stranded->pickedUp);
    EXPECT_EQ(stranded->GetObject().WorldPosition(), strandedLeft);
}

TEST_F(BallTest, NoTrailStaysOffAndAFailedLoadKeepsWhatWasWorn) {
    LogCapture log;
    player->LoadTrail(Constants::NO_TRAIL);
    Shoot(30);
    EXPECT_FALSE(player->outfit->trail->IsActiveInHierarchy());

    player->LoadTrail("trail_4");
    player->LoadBallMaterial("ball_1");
    player->LoadHat("hat_bobble_hat");
    driver->RunFrames(2);
    EXPECT_THAT(log.errors, IsEmpty());
    const Ref<Object> trail = player->outfit->trail;

    player->LoadTrail("trail_unheard_of");
    player->LoadBallMaterial("ball_unheard_of");
    driver->RunFrames(2);
    // The reference is tested first, since it would be empty if the failed load had destroyed the
    // old trail. Two errors in total means one for each failed load.
    EXPECT_TRUE(trail && trail->IsActiveInHierarchy());
    EXPECT_THAT(log.errors, testing::AllOf(testing::SizeIs(2), Contains("Failed to load material.")));
}

}  // namespace
}  // namespace vantorel
