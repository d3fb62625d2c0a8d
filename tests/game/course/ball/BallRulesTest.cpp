/*
 * Checks the ball's rules as plain functions of tuning, footing, surfaces and speed, with no scene
 * or physics running.
 */
#include <gmock/gmock.h>

#include "game/course/ball/BallRules.h"

namespace vantorel {
namespace {

TEST(BallRules, TheFirstSurfaceThatAppliesSetsTheDamping) {
    const BallTuning tuning;
    const float iceDrag = 0.37f;
    const struct {
        BallFooting footing;
        BallSurfaces surfaces;
        float damping;
    } cases[] = {
        {{.grounded = false}, {.inSand = true, .inRiver = true}, tuning.dragRiver},
        {{.grounded = false}, {.inSand = true}, tuning.dragFlying},
        {{.grounded = true}, {.inSand = true, .onIce = true}, tuning.dragSand},
        {{.grounded = true}, {.onIce = true, .onChemical = true}, iceDrag},
        {{.grounded = true}, {.onChemical = true, .inWater = true}, tuning.dragChemical},
        {{.descending = true, .grounded = true}, {.inWater = true}, tuning.dragWater},
        {{.descending = true, .grounded = true}, {}, tuning.dragDownhill},
        {{.grounded = true}, {}, tuning.dragDefault},
    };
    for (const auto& [footing, surfaces, damping] : cases) {
        SphereMotion motion;
        BallRules::Resist(motion, tuning, footing, surfaces, iceDrag);
        EXPECT_EQ(motion.damping, damping);
    }
}

TEST(BallRules, ASpringBumpsOnlyABallThatCameSlowly) {
    EXPECT_EQ(BallRules::SpringImpulse({}, FORWARD * 4.0f), Vec3(0, 200, 30));
    EXPECT_EQ(BallRules::SpringImpulse({}, FORWARD * 5.0f), Vec3(0, 200, 0));
    // A ball at rest has no direction to be pushed in, so it gets the lift alone.
    EXPECT_EQ(BallRules::SpringImpulse({}, Vec3(0)), Vec3(0, 200, 0));
}

TEST(BallRules, IceGripsASlowBallUpToTheGroundsDampingAndLetsAFastOneGo) {
    const BallTuning tuning;
    float drag = tuning.dragIce;
    // The drag creeps up from frame to frame while the speed is below 6, and a single call at 6
    // drops it straight back to the ice value.
    for (int frame = 0; frame < 200; ++frame) {
        drag = BallRules::NextIceDrag(tuning, drag, 5.9f);
    }
    EXPECT_NEAR(drag, tuning.dragDefault, 0.011f);
    EXPECT_EQ(BallRules::NextIceDrag(tuning, drag, 6), tuning.dragIce);
}

}  // namespace
}  // namespace vantorel
