/*
 * Follows the moving parts of a fixture scene and compares them with the places expected after a
 * given number of simulation steps. SetUp starts the behaviours and notes the step count, from
 * which RunToStep counts.
 */
#include "engine/scene/GameTime.h"
#include "game/course/elements/MovingObstacle.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

class TransformBehaviourTest : public GameTest {
protected:
    void SetUp() override {
        StartScene("fixtures/elements/Movers");
        Find("Obstacle").Get<MovingObstacle>()->StartBehaviours();
        firstStep = GameTime::I->Steps();
    }

    // Time only runs forward, so a test must ask for steps in rising order. A step already passed
    // returns without waiting for it.
    void RunToStep(std::uint64_t step) {
        driver->WaitUntil([&] { return GameTime::I->Steps() >= firstStep + step; }, 1000);
    }

    std::uint64_t firstStep = 0;
};

TEST_F(TransformBehaviourTest, AShuttleRestsAtEachPointAndTurnsAtTheEnds) {
    // A leg takes 8 steps, a rest 10 on the way out and 20 on the way back.
    const std::pair<int, float> places[] = {{0, 0},  {5, 2},  {13, 4}, {23, 6}, {31, 8},
                                            {41, 6}, {60, 4}, {69, 2}, {88, 0}, {97, 2}};
    for (const auto& [step, x] : places) {
        RunToStep(step);
        EXPECT_NEAR(Find("Shuttle").position.x, x, 0.2f) << step;
        EXPECT_EQ(Find("Shuttle").position.y, 3) << step;
    }
}

TEST_F(TransformBehaviourTest, ASwingAboutTwoAxesKeepsItsEndsForGood) {
    Vec3 least(0);
    Vec3 most(0);
    EXPECT_NEAR(ToEuler(Find("Swing").rotation).z, -30, 0.01f);
    RunToStep(5000);
    // The extremes are gathered only after 5000 steps, so an error that grows with each swing
    // would show. Both start from 0, so the middle axis must stay at 0.
    for (int step = 5001; step < 5200; ++step) {
        RunToStep(step);
        least = glm::min(least, ToEuler(Find("Swing").rotation));
        most = glm::max(most, ToEuler(Find("Swing").rotation));
    }
    EXPECT_LT(glm::distance(least, Vec3(-30, 0, -30)), 0.2f);
    EXPECT_LT(glm::distance(most, Vec3(30, 0, 30)), 0.2f);
}

}  // namespace
}  // namespace vantorel
