#include "game/course/ball/PlayerController.h"
#include "support/Allocations.h"
#include "support/GameTest.h"
#include "support/RollingOpponents.h"

namespace vantorel {
namespace {

using StepAllocationTest = GameTest;

// An opponent's shot still sets off effects, a sound and the counter, which allocate; a step of rolling alone must not.
constexpr std::uint64_t MOST_ALLOCATING_STEPS = 2;
constexpr int STEPS = 200;
constexpr double WARM_UP = 1;

TEST_F(StepAllocationTest, StepsOfARoundWithSixBallsRollingDoNotAllocate) {
    Driver& driver = Start();
    driver.StartCourse("forest_e1");
    ASSERT_EQ(SendOpponentsOff("forest_e1"), MatchController::OPPONENT_COUNT);
    ASSERT_TRUE(driver.golfer.AwaitTurn());
    ASSERT_TRUE(driver.golfer.Putt());
    driver.Wait(WARM_UP);
    const StepAllocations counted;
    while (counted.steps < STEPS) {
        driver.RunFrames(1);
    }
    EXPECT_FALSE(PlayerController::I->IsIdle()) << "the golfer's ball should still roll";
    EXPECT_LE(counted.allocatingSteps, MOST_ALLOCATING_STEPS)
        << counted.allocations << " allocations in " << counted.allocatingSteps << " of " << STEPS << " steps";
}

}  // namespace
}  // namespace vantorel
