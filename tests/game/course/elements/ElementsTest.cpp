/*
 * Rolls the real ball at one course element at a time and checks where it ends, how high it gets
 * and which sounds begin. The fixture starts a course, lays a bare floor far above it, and places
 * an element from its template in the middle. A test then calls RestAt or Roll, and Settle runs
 * the game until the ball is idle. Places given to these helpers, and those that Ball returns, are
 * relative to YARD, whose height is the top of the floor.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TreeBuilder.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/elements/FollowPoints.h"
#include "game/course/elements/GemController.h"
#include "game/course/elements/GeyserController.h"
#include "game/course/elements/GhostObject.h"
#include "game/course/elements/MovingObstacle.h"
#include "game/course/elements/RiverController.h"
#include "game/course/round/LevelController.h"
#include "game/data/Constants.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/OpponentController.h"
#include "game/match/OpponentEnvState.h"
#include "support/BallSize.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

using testing::Contains;
using testing::Not;

using Attributes = std::map<std::string, std::string>;

/// The middle of a bare floor far above the course.
const Vec3 YARD{0, 500, 0};

/// The real ball in a running round, and one element at a time in the middle of the yard.
class ElementsTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayCourse("forest_e1"));
        player = PlayerController::I;
        Object& floor = World::I->Root().AddChild("Yard");
        // The box is 1 high and sits half a unit lower, so its top lies exactly at the height of
        // YARD.
        floor.position = YARD - UP / 2.0f;
        floor.layer = Layer(Constants::LAYER_GROUND);
        AddBox(floor, {200, 1, 200}, false);
        Audio::I->SoundBegan.Subscribe(this, [this](const Sound& sound, float) { sounds.push_back(sound.name); });
    }

    static void AddBox(Object& object, Vec3 size, bool isTrigger) {
        BoxCollider& box = object.Add<BoxCollider>();
        box.size = size;
        box.isTrigger = isTrigger;
        // Refresh comes last, so that it works on the final size and trigger setting.
        box.Refresh();
    }

    /// Takes the place of the element before.
    Object& Place(const std::string& what, Attributes attributes = {}) {
        if (element) {
            // The former element stays in the world but is switched off, so that it cannot touch
            // the ball while the next one is tested.
            element->SetActive(false);
        }
        // Template and position are written after the caller's attributes have come in, so they
        // win over the same names given by a test.
        attributes["template"] = "courses/elements/" + what;
        attributes["position"] = fmt::format("0 {} 0", YARD.y);
        XmlNode use{.name = "Object"};
        for (const auto& [name, value] : attributes) {
            use.Set({name, value, use.where});
        }
        element = &World::I->Root().AddChild(BuildTree(use));
        return *element;
    }

    // The trigger is a flat square centred on the floor's top. Half of its 0.2 height reaches up,
    // which is enough for a ball on the floor to enter it.
    Object& PlacePatch(const std::string& surface, float length) {
        AddBox(Place(surface), {length, 0.2f, length}, true);
        return *element;
    }

    // The place is a point on the floor. The ball's centre goes one radius higher, so that the
    // ball touches the floor instead of starting inside it.
    void RestAt(Vec3 place) {
        player->SetStartPosition(YARD + place + UP * BALL_RADIUS);
        player->ResetBall();
        Settle();
    }

    // The ball first comes to rest at the starting place, and only then gets its speed, directly
    // and without a club. Sounds are cleared in between, so that later checks hear this roll
    // alone. It does not wait for the roll to end; a caller that needs that runs Settle.
    void Roll(Vec3 from, Vec3 velocity) {
        RestAt(from);
        sounds.clear();
        player->OutsideForceWillApply();
        player->GetRigidbody().velocity = velocity;
    }

    /// Gives the greatest height on the way.
    float Settle() {
        float highest = 0;
        // Two frames pass before the first look, so that a ball set rolling just now is not taken
        // for one still at rest.
        driver->RunFrames(2);
        // The height is sampled at each look, so a ball that never leaves the floor gives about
        // its own radius. A ball that is not idle in time fails the test, but the test goes on.
        EXPECT_TRUE(driver->WaitUntil(
            [&] {
                highest = std::max(highest, Ball().y);
                return player->IsIdle();
            },
            14));
        return highest;
    }

    Vec3 RollOut(Vec3 from, Vec3 velocity) {
        Roll(from, velocity);
        Settle();
        return Ball();
    }

    // The height is that of the ball's centre, so a ball lying on the floor gives BALL_RADIUS and
    // not 0.
    Vec3 Ball() const { return player->GetPlayerPosition() - YARD; }

    // Wakes the opponent's ball that the course already holds, once it stands in the middle of the
    // yard, just where Place puts the elements.
    static Object& AddOpponent() {
        Object& ball = Find("Opponent0");
        ball.position = YARD + UP * BALL_RADIUS;
        ball.SetActive(true);
        return ball;
    }

    Ref<PlayerController> player;
    Ref<Object> element;
    // Names of the sounds begun since the last Roll, in the order they began. A name heard twice
    // is there twice.
    std::vector<std::string> sounds;
};

// The start and the speed are the same for the three surfaces and the allowed ranges do not
// overlap, so the order of sand, chemical and ice is proved as well. The patch ends at z 1, far
// behind the resting ball, so the flags must have been cleared on leaving it.
TEST_F(ElementsTest, SurfacesShortenOrLengthenARollAndLetGoOfTheBall) {
    const struct {
        const char* surface;
        float nearest;
        float farthest;
    } cases[] = {{"sand", 6, 9}, {"chemical", 12, 14}, {"ice", 17.5f, 19.5f}};
    for (const auto& [surface, nearest, farthest] : cases) {
        SCOPED_TRACE(surface);
        PlacePatch(surface, 2);
        const float end = RollOut({0, 0, -3}, {0, 0, 20}).z;
        EXPECT_GT(end, nearest);
        EXPECT_LT(end, farthest);
        EXPECT_FALSE(player->inSand || player->onChemical || player->onIce);
    }
}

TEST_F(ElementsTest, OnlyAFastBallSkipsOffWater) {
    PlacePatch("water", 2);
    Roll({0, 0, -2}, {0, 0, 12});
    EXPECT_LT(Settle(), 0.25f);
    // The same patch serves both speeds, so only the speed can make the difference between a
    // height below 0.25 and one above 0.5.
    Roll({0, 0, -2}, {0, 0, 18});
    EXPECT_GT(Settle(), 0.5f);
    EXPECT_FALSE(player->inWater);
}

TEST_F(ElementsTest, ARiverGrowsToItsLimitAndCarriesTheBallRoundItsBend) {
    RiverController& river = *PlacePatch("river", 12).Get<RiverController>();
    // The line runs along z and then turns towards x. The ball starts outside the patch with no
    // speed along x, so only the river can bring it past x 6, where the patch ends.
    river.centerLine = {{0, 0, -6}, {0, 0, 2}, {6, 0, 2}};
    const Vec3 end = RollOut({0, 0, -7}, {0, 0, 4});
    EXPECT_EQ(river.GetRiverForce(), 1210);
    EXPECT_GT(end.x, 6);
    EXPECT_NEAR(end.z, 3, 1.5f);
    EXPECT_FALSE(player->inRiver);
}

TEST_F(ElementsTest, WindBendsARollingBallAndLetsItRest) {
    // The quarter turn makes the wind blow along x, across the ball's way, so the x at the end is
    // the drift alone.
    Place("wind", {{"rotation", "0 90 0"}});
    EXPECT_NEAR(RollOut({0, 0, -4}, {0, 0, 12}).x, 3.5f, 1);
    RestAt({0, 0, 0});
    driver->Wait(1);
    EXPECT_TRUE(player->IsIdle());
    EXPECT_TRUE(element->Get<AudioSource>()->IsPlaying());
    // The setting is changed while the wind is being heard, and must silence a sound that is
    // already playing.
    TemporaryStorage::I->Sounds = false;
    driver->Wait(1);
    EXPECT_FALSE(element->Get<AudioSource>()->IsPlaying());
}

TEST_F(ElementsTest, AGeyserThrowsABallThatCameToRestInItOnItsWay) {
    const GeyserController& geyser = *Place("geyser", {{"rest", "8"}}).Get<GeyserController>();
    EXPECT_NEAR(RollOut({-2, 0, 0}, {2, 0, 0}).x, 0, 0.3f);
    // A geyser already blowing would prove nothing about a resting ball, so the test stops here in
    // that case.
    ASSERT_FALSE(geyser.blowing);
    ASSERT_TRUE(driver->WaitUntil([&] { return geyser.blowing; }, 8));
    // The jet gets a few frames to lift the ball, or Settle could find it still idle and report no
    // height.
    driver->RunFrames(4);
    EXPECT_GT(Settle(), 2);
    EXPECT_GT(Ball().x, 2);
    EXPECT_THAT(sounds, Contains("game_geyser_jet"));
}

TEST_F(ElementsTest, PortalsSendTheBallOutOfTheOthersFrontAtAnySpeed) {
    Place("portals", {{"to", "20 0 0"}});
    // The second portal stands 20 along x from the first, so exitX tells which one the ball came
    // out of, and exitSide gives the sign of z on that portal's front.
    const struct {
        const char* what;
        Vec3 from;
        float speed;
        float exitX;
        float exitSide;
    } cases[] = {{"into the front", {0, 0, -2}, 6, 20, 1},
                 {"too fast for the trigger", {0, 0, -2.5f}, 50, 20, 1},
                 {"from behind", {0, 0, 2}, -6, 20, 1},
                 {"the way back", {20, 0, 2}, -6, 0, -1}};
    int teleports = 0;
    player->GetTeleportedEvent().Subscribe(this, [&] { ++teleports; });
    for (const auto& [what, from, speed, exitX, exitSide] : cases) {
        SCOPED_TRACE(what);
        const Vec3 end = RollOut(from, FORWARD * speed);
        EXPECT_NEAR(end.x, exitX, 0.01f);
        // Multiplying by the side lets one check serve both directions: a ball that ends at z -4
        // on side -1 gives 4, which passes.
        EXPECT_GT(end.z * exitSide, 3);
        // The count is read and set back to 0 in one go, so each case must teleport exactly once,
        // with no second jump from the portal it arrives at.
        EXPECT_EQ(std::exchange(teleports, 0), 1);
        EXPECT_THAT(sounds, Contains("game_portal").Times(1));
    }
}

TEST_F(ElementsTest, APipeTakesEveryBallAtItsMouthAndIsSolidElsewhere) {
    Place("pipe", {{"via", "0 2 6"}, {"to", "8 0 9"}, {"exitTurn", "90"}});
    // The ball enters 0.2 off the middle, yet must leave centred on z 9. The exit is turned by 90
    // degrees, so it rolls on along x, from 8 to about 13.
    for (const float speed : {3.0f, 20.0f, 41.0f, 50.0f}) {
        const Vec3 end = RollOut({0.2f, 0, -1.5f}, FORWARD * speed);
        EXPECT_NEAR(end.x, 13, 1) << speed;
        EXPECT_NEAR(end.z, 9, 0.01f) << speed;
    }
    // Each roll clears the sounds, so this counts those of the last speed only.
    EXPECT_THAT(sounds, Contains("game_pipe").Times(1));
    // These two balls meet the pipe from beside its mouth and against its exit. Each must stay on
    // the side it came from.
    EXPECT_LT(RollOut({-3, 0, 0.6f}, RIGHT * 8.0f).x, 0);
    EXPECT_GT(RollOut({11, 0, 9}, RIGHT * -8.0f).x, 8);
}

TEST_F(ElementsTest, ASpringThrowsEvenACreepingBallClearAndABoostAddsSpeed) {
    Place("spring");
    Roll({0, 0, -1.2f}, {0, 0, 0.7f});
    EXPECT_NEAR(Settle(), 5.5f, 1);
    EXPECT_THAT(sounds, Contains("game_spring").Times(1));

    Place("boost");
    EXPECT_NEAR(RollOut({-3, 0, 0}, {5, 0, 0}).x, 11.7f, 0.3f);
    EXPECT_THAT(sounds, Contains("game_boosted").Times(1));
}

TEST_F(ElementsTest, EveryObstacleWaitsForItsStartThenKnocksARestingBallOutOfItsReach) {
    // The rails are 1 thick and stand 3 to either side, which leaves a lane 5 wide along z. It
    // keeps a ball that is knocked sideways near the obstacle, so an obstacle that could strike it
    // again would do so.
    for (const float side : {-3.0f, 3.0f}) {
        Object& rail = World::I->Root().AddChild("Rail");
        rail.position = YARD + RIGHT * side;
        rail.layer = Layer(Constants::LAYER_BOUNDRIES);
        AddBox(rail, {1, 10, 100}, false);
    }
    const std::pair<const char*, Vec3> cases[] = {{"windmill", {0, 0, -1.55f}},
                                                  {"swinging_log", {0, 0, 0}},
                                                  {"spinning_bar", {0, 0, 1.2f}},
                                                  {"sliding_block", {0.6f, 0, 0}},
                                                  {"lava_rock", {0.6f, 0, 0.2f}}};
    for (const auto& [what, place] : cases) {
        SCOPED_TRACE(what);
        MovingObstacle& obstacle = *Place(what).Get<MovingObstacle>();
        RestAt(place);
        driver->Wait(2);
        // The ball must lie still beside the waiting obstacle, otherwise its moving later would
        // not show that the start caused it.
        ASSERT_TRUE(player->IsIdle());
        obstacle.StartBehaviours();
        EXPECT_TRUE(driver->WaitUntil([this] { return !player->IsIdle(); }, 3));
        driver->Wait(10);
        const Vec3 end = Ball();
        // Two looks, 4 seconds apart, must find the ball in the same place, which shows that the
        // moving obstacle no longer reaches it.
        driver->Wait(4);
        EXPECT_LT(glm::distance(Ball(), end), 0.05f);
        EXPECT_GT(glm::distance(Flat(end), place), 0.5f);
        EXPECT_NEAR(Ball().y, BALL_RADIUS, 0.01f);
    }
}

TEST_F(ElementsTest, AShuttleRestsAtEachEndAsLongAsItsWayAsksAndASwingStartsAtOneSide) {
    Object& parts = World::I->Root().AddChild(BuildTree(XmlNode::Parse(R"(<Object position="0 500 0">
        <Object name="From"/><Object name="To" position="4 0 0"/>
        <Object name="Shuttle"><FollowPoints path="#From, #To" speed="0.5" pause1="1" pause2="2"/></Object>
        <Object name="Log"><Swing angle="30" swingY="true" swingTime="2"/></Object></Object>)",
                                                                       "test.xml")));
    // The log stands at one end of its swing as soon as it is built, before its behaviour has been
    // started.
    EXPECT_NEAR(Angle(parts.Find("Log")->Forward(), FORWARD), 30, 0.01f);
    Object& shuttle = *parts.Find("Shuttle");
    std::vector<float> seen;
    double elapsed = 0;
    // Times are counted from the first look, and only the difference is waited for: after a look
    // at 0.5, asking for 1.0 waits another 0.5.
    const auto lookAt = [&](double seconds) {
        driver->Wait(seconds - elapsed);
        elapsed = seconds;
        seen.push_back(shuttle.position.x);
    };
    lookAt(0.5);
    EXPECT_EQ(seen.back(), 0) << "it waits for its start";
    shuttle.Get<FollowPoints>()->StartBehaviour();
    // Eight steps take it out, it rests 1 s, eight more bring it back, and it rests 2 s.
    for (const double seconds : {1.0, 1.5, 2.0, 3.7}) {
        lookAt(seconds);
    }
    // The entry at index 0 is the look before the start. Those at 1 and 2 fall into the rest at
    // the far end, and those at 3 and 4 into the longer rest at home, so each pair must be exactly
    // equal.
    EXPECT_GT(seen[1], 3.5f);
    EXPECT_EQ(seen[2], seen[1]);
    EXPECT_LT(seen[3], 0.5f);
    EXPECT_EQ(seen[4], seen[3]);
    // This is 3.6 s after the start, enough for both rests and three legs, so the shuttle is out
    // again.
    lookAt(4.1);
    EXPECT_GT(seen.back(), 3.5f);
}

TEST_F(ElementsTest, StandingObstaclesTurnTheBallBackUnlessTheyAreGhosts) {
    for (const char* what : {"bumper", "crate", "boulder", "ghost_wall"}) {
        Place(what);
        // The ball starts at z -3, so ending below -5 means that it was thrown back past its
        // start. The ghost wall comes last because the steps after the loop go on with it.
        EXPECT_LT(RollOut({0, 0, -3}, {0, 0, 10}).z, -5) << what;
    }
    Roll({0, 0, -3}, {0, 0, 10});
    element->Get<GhostObject>()->UpdateGhost(true);
    Settle();
    EXPECT_GT(Ball().z, 5);
    // Nothing here calls UpdateGhost(false), yet the next roll must find the wall solid again.
    EXPECT_LT(RollOut({0, 0, -3}, {0, 0, 10}).z, -5);
}

TEST_F(ElementsTest, AGemCountsOnceAndOnlyUntilTheGracePeriodEnds) {
    int collected = 0;
    GemController::GemPickedUp.Subscribe(this, [&](int value) { collected += value; });
    Place("gem", {{"value", "3"}});
    RollOut({0, 0, -3}, {0, 0, 40});
    EXPECT_EQ(collected, 3);
    EXPECT_THAT(sounds, Contains("game_gem").Times(1));
    EXPECT_FALSE(element->IsActive());

    Place("coin");
    // Setting the flag directly ends the grace period without waiting for it. The coin must still
    // vanish when touched, but without counting or sounding.
    LevelController::I->didGracePeriodEnd = true;
    RollOut({0, 0, -3}, {0, 0, 8});
    EXPECT_EQ(collected, 3);
    EXPECT_THAT(sounds, Not(Contains("game_gem")));
    EXPECT_FALSE(element->IsActive());
}

TEST_F(ElementsTest, AnOpponentTakesGemsAndFeelsSandButNeverMovesThePlayer) {
    // The player's ball rests 5 units from the middle, out of reach of the elements. The
    // opponent's ball lies where each of them appears, so it alone sets them off.
    RestAt({0, 0, -5});
    const Object& rival = AddOpponent();
    for (const char* what : {"spring", "boost", "portals", "gem"}) {
        Place(what);
        driver->Wait(0.5);
        EXPECT_NEAR(glm::distance(Flat(Ball()), {0, 0, -5}), 0, 0.01f) << what;
    }
    EXPECT_EQ(rival.Get<OpponentController>()->gemsCollected.front(), 1);
    PlacePatch("sand", 2);
    driver->Wait(0.1);
    // Each ball keeps its own record of the ground it is on, so the opponent's sand must not show
    // on the player.
    EXPECT_TRUE(rival.Get<OpponentEnvState>()->inSand);
    EXPECT_FALSE(player->inSand);
}

}  // namespace
}  // namespace vantorel
