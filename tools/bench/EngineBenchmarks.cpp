/*
 * Times engine work without a Game or Driver around it. Both benchmarks construct an Engine from
 * the launch first and then work through globals, `World::I` for raw physics steps and `Scenes::I`
 * for a large idle scene.
 */
#include "bench/Benchmark.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/WalledBox.h"

namespace vantorel {
namespace {

const Benchmark PHYSICS("physics", [](const GameLaunch& launch) {
    constexpr int SHOTS = 1000;
    constexpr int STEPS_A_SHOT = 100;
    const Engine engine(launch);
    const WalledBox box(World::I->Root());
    Timings shots;
    for (int shot = 0; shot < SHOTS; ++shot) {
        box.Shoot(Vec2(0), Random::I->Float(0, 360), Random::I->Float(2, 55));
        shots.Time([] {
            for (int step = 0; step < STEPS_A_SHOT; ++step) {
                World::I->Simulate.Raise();
            }
        });
    }
    // Each timing covers a shot's 100 steps in milliseconds: a mean of 2 ms is 2000 us, so 20 us a
    // step.
    Report("physics_step", shots.Mean() * 1000 / STEPS_A_SHOT, "us");
});

const Benchmark INTERFACE("interface", [](const GameLaunch& launch) {
    constexpr int FRAMES = 2000;
    Engine engine(launch);
    Scenes::I->LoadNow("fixtures/TwoThousandObjects");
    Timings frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        frames.Time([&engine] { engine.RunFrame(); });
    }
    Report("idle_interface_frame", frames.Mean(), "ms");
});

}  // namespace
}  // namespace vantorel
