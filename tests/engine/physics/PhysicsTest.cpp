/*
 * Runs the physics in a walled box with one ball and checks motion, contacts, triggers and rays
 * against results known from geometry or mechanics. Tests place or shoot the ball, advance the
 * world in steps of 0.02 seconds, and then read its position, velocity and spin. Contact events
 * are gathered by a Witness as short strings, so their order is checked along with their content.
 * A Faulty throws in its trigger callback, to show that others still get theirs.
 */
#include "engine/scene/ComponentType.h"
#include "support/LogCapture.h"
#include "support/WalledBox.h"
#include "support/WorldTest.h"

namespace vantorel {
namespace {

using testing::ElementsAre;

constexpr float RADIUS = WalledBox::BALL_RADIUS;
// The farthest the ball's centre may be from the middle on either axis, with a millimetre-sized
// allowance of 0.001 for contact.
constexpr float LIMIT = WalledBox::HALF_WIDTH - RADIUS + 0.001f;

class Witness final : public Component, public ContactListener {
public:
    void OnTriggerEntered(Collider& other) override { heard.push_back("enter " + other.GetObject().name); }
    void OnTriggerLeft(Collider& other) override { heard.push_back("leave " + other.GetObject().name); }
    void OnCollisionBegan(const Collision& hit) override { heard.push_back("hit " + hit.other->GetObject().name); }
    void OnCollisionEnded(const Collision& hit) override { heard.push_back("part " + hit.other->GetObject().name); }

    std::vector<std::string> heard;
};

class Faulty final : public Component, public ContactListener {
    void OnTriggerEntered(Collider&) override { throw std::logic_error("broken"); }
};

class PhysicsTest : public WorldTest {
protected:
    void Step(int count = 1) {
        for (int step = 0; step < count; ++step) {
            world.RunFrame(0.02);
        }
    }

    void ShootAtRandom(RandomStream& stream) {
        box.Shoot({stream.Float(-5, 5), stream.Float(-5, 5)}, stream.Float(0, 360), stream.Float(2, 55));
    }

    bool IsInsideBox() const {
        // Looks at the floor plan only; height is checked separately by the tests.
        return std::abs(box.BallPosition().x) <= LIMIT && std::abs(box.BallPosition().z) <= LIMIT;
    }

    Physics physics;
    // Built after physics and before ball, which refers to the body inside it.
    WalledBox box{world.Root()};
    Body& ball = box.ball;
};

TEST_F(PhysicsTest, AThousandShotsStayInTheBoxFlatAndReboundTrue) {
    int rebounds = 0;
    for (int shot = 0; shot < 1000; ++shot) {
        ShootAtRandom(random);
        // Whatever walls it has met, a true rebound only mirrors the heading.
        const Vec3 heading = glm::abs(ball.velocity);
        while (glm::length(ball.velocity) > 0.5f) {
            const Vec3 before = ball.velocity;
            Step();
            ASSERT_TRUE(IsInsideBox()) << "shot " << shot;
            ASSERT_NEAR(box.BallPosition().y, RADIUS, 1e-4) << "shot " << shot;
            ASSERT_LT(Angle(glm::abs(ball.velocity), heading), 1) << "shot " << shot;
            // A change of sign on either axis is a rebound; a corner hit in one step counts once.
            // The final count makes sure that walls were met often enough for the test to mean
            // something.
            rebounds += before.x * ball.velocity.x < 0 || before.z * ball.velocity.z < 0;
        }
    }
    EXPECT_GT(rebounds, 2000);
}

TEST_F(PhysicsTest, ABallComesToDeadRestAndTheSameSeedGivesTheSameRun) {
    const auto restingPlace = [this] {
        RandomStream stream(7);
        ShootAtRandom(stream);
        Step(600);
        return box.BallPosition();
    };
    const Vec3 first = restingPlace();
    // Exactly zero, not merely slow: a ball that kept a trace of speed would creep during the next
    // 100 steps.
    EXPECT_EQ(ball.velocity, Vec3(0));
    Step(100);
    EXPECT_LT(glm::distance(box.BallPosition(), first), 1e-6);
    // Equal to the last bit, so nothing left over from the first run may influence the second.
    EXPECT_EQ(restingPlace(), first);
}

TEST_F(PhysicsTest, TheCombineModeDecidesWhetherADropBounces) {
    // Ball and floor differ in bounce, and the mode picks which of the two values counts. After 16
    // steps, 0.32 seconds, only a bouncing ball is clear of the floor.
    for (const auto& [mode, bounces] : {std::pair(Combine::Maximum, true), std::pair(Combine::Minimum, false)}) {
        ball.Sphere().material.bounceCombine = mode;
        ball.GetObject().position = {0, 1, 0};
        ball.velocity = Vec3(0);
        Step(16);
        EXPECT_EQ(box.BallPosition().y > RADIUS + 0.1f, bounces);
    }
}

TEST_F(PhysicsTest, FrictionTurnsASlideIntoARoll) {
    ball.Sphere().material = {.friction = 6};
    ball.damping = 0;
    box.Shoot({0, -5}, 0, 7);
    Step(20);
    // A solid ball that slides without spin ends up rolling at five sevenths of its speed: 7
    // becomes 5. Damping is off so that friction alone slows it, and spin times radius must match
    // the speed.
    EXPECT_NEAR(ball.velocity.z, 5, 0.01);
    EXPECT_NEAR(ball.spin.x * RADIUS, 5, 0.01);
}

TEST_F(PhysicsTest, AnObstaclePushesTheBallButNeverThroughAWall) {
    Object& ram = Build(R"(<Object position="3 0.5 0"><BoxCollider size="1 1 30" moving="true"/></Object>)");
    box.Shoot({4, 0}, 0, 0);
    float topSpeed = 0;
    for (int step = 0; step < 60; ++step) {
        // 0.1 per step of 0.02 seconds is a speed of 5. A fully elastic hit from a moving wall
        // sends a resting ball off at twice that, hence the 10 below.
        ram.position.x += 0.1f;
        Step();
        ASSERT_TRUE(IsInsideBox());
        ASSERT_GT(box.BallPosition().y, 0);
        topSpeed = std::max(topSpeed, glm::length(ball.velocity));
    }
    EXPECT_NEAR(topSpeed, 10, 1);
}

TEST_F(PhysicsTest, ContactsSurviveKinematicSwitchingAndEndWithTheirCollider) {
    // The outline is concave, with its notch reaching in to x = 0 at z = 0.5. The ball first rests
    // at 0.8 in that notch, which a convex hull would wrongly count as inside.
    Build(R"(<Object name="Sand"><PrismCollider isTrigger="true" outline="-1 -1, 1 -1, 0 0.5, 1 2, -1 2"/></Object>)");
    Build(R"(<Object name="Rival" position="0 0.2 0"><Body kinematic="true"/></Object>)");
    auto& heard = ball.GetObject().Add<Witness>().heard;
    box.Shoot({0.8f, 0.5f}, 0, 0);
    Step(2);
    EXPECT_THAT(heard, ElementsAre("hit Floor")) << "the notch of the outline is outside it";

    ball.SetKinematic(true);
    ball.GetObject().position.x = -0.1f;
    Step(2);
    // Switching to kinematic and back must not end the floor contact and begin it again, so only
    // the entry into Sand is added.
    ball.SetKinematic(false);
    Step(2);
    EXPECT_THAT(heard, ElementsAre("hit Floor", "enter Sand"));
    EXPECT_EQ(box.BallPosition().x, -0.1f) << "another body does not push";

    // Disabling the collider has to close both open contacts, or listeners would wait for an end
    // that never comes.
    ball.Sphere().SetEnabled(false);
    Step();
    EXPECT_THAT(heard, ElementsAre("hit Floor", "enter Sand", "part Floor", "leave Sand"));
}

TEST_F(PhysicsTest, AKinematicBallPartsFromAFloorThatIsSwitchedOff) {
    auto& heard = ball.GetObject().Add<Witness>().heard;
    box.Shoot({0, 0}, 0, 0);
    Step();
    ball.SetKinematic(true);
    world.Root().Find("Floor")->SetActive(false);
    // The ball is kinematic and does not move, so the contact can end only because the floor is
    // gone.
    Step(2);
    EXPECT_THAT(heard, ElementsAre("hit Floor", "part Floor"));
}

TEST_F(PhysicsTest, EachListenerHearsOfATriggerWhicheverOtherOneFails) {
    LogCapture log;
    Build(R"(<Object name="Pond"><BoxCollider isTrigger="true"/></Object>)").Add<Faulty>();
    ball.GetObject().Add<Faulty>();
    // Added after the Faulty on the same object, so it would miss the pond if the first exception
    // stopped the round. Both sides fail here, hence two errors.
    auto& heard = ball.GetObject().Add<Witness>().heard;
    box.Shoot({0, 0}, 0, 0);
    Step();
    EXPECT_THAT(heard, ElementsAre("hit Floor", "enter Pond"));
    EXPECT_THAT(log.errors, ElementsAre("broken", "broken"));
}

TEST_F(PhysicsTest, ACarriedTriggerMeetsOnlyItsLayersAndFollowsMovingOnes) {
    Object& scene = Build(R"(<Scene>
        <Object><Body kinematic="true"/>
            <Object name="Magnet"><SphereCollider isTrigger="true" radius="2" meets="Gems"/></Object>
        </Object>
        <Object name="Gem" layer="Gems" position="4 0 0"><SphereCollider isTrigger="true" moving="true"/></Object>
        <Object name="Pond"><BoxCollider isTrigger="true"/></Object>
    </Scene>)");
    const auto& heard = scene.Find("Magnet")->Add<Witness>().heard;
    Step();
    // The gem moves into the magnet's radius of 2 by having its position set. The pond overlaps
    // the magnet from the start but is not on the Gems layer, so it is never heard of.
    scene.Find("Gem")->position.x = 2;
    Step();
    EXPECT_THAT(heard, ElementsAre("enter Gem"));
}

TEST_F(PhysicsTest, RaysFindTheNearestSurfaceOfEachShape) {
    // Each number is the height of the shape's top above its object: half of 2 for the box, the
    // radius for the sphere and the capsule.
    const std::pair<const char*, float> shapes[] = {
        {R"(<BoxCollider size="4 2 4"/>)", 1},
        {R"(<SphereCollider radius="1.5"/>)", 1.5f},
        {R"(<CapsuleCollider from="-1 0 0" to="1 0 0"/>)", 0.5f},
        {R"(<PrismCollider outline="-1 -1, 1 -1, 0 1" top="2"/>)", 2},
    };
    for (const auto& [shape, top] : shapes) {
        Object& object = Build(fmt::format(R"(<Object position="0 3 0" rotation="0 30 0">{}</Object>)", shape));
        const auto hit = physics.Raycast({0, 10, 0}, -UP, INFINITY);
        ASSERT_TRUE(hit) << shape;
        EXPECT_NEAR(hit->point.y, 3 + top, 1e-3) << shape;
        EXPECT_LT(Angle(hit->normal, UP), 0.1) << shape;

        // This ray starts inside the shape, just above its centre or base, and must pass through
        // to the floor.
        EXPECT_EQ(physics.Raycast({0, 3.1f, 0}, -UP, 5)->collider->GetObject().name, "Floor") << shape;
        EXPECT_FALSE(physics.Raycast({0, 10, 0}, -UP, 20, {Layer("Other").Bit()})) << shape;
        // Clears the way for the next shape, which is built in the same place.
        object.SetActive(false);
    }
}

}  // namespace
}  // namespace vantorel
