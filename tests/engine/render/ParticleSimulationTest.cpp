/*
 * Runs particle simulations by hand in fixed time steps and checks how many particles live, when
 * the last one dies and where one flies. Played starts a simulation and steps it, and the tests
 * read the particles back through the emitter's place.
 */
#include <gmock/gmock.h>

#include "engine/render/effects/ParticleSimulation.h"

namespace vantorel {
namespace {

// Each frame lasts 0.01 seconds, so 255 frames are 2.55 seconds.
ParticleSimulation Played(const ParticleSettings& settings, int frames) {
    ParticleSimulation simulation(1);
    simulation.settings = settings;
    simulation.Play();
    for (int frame = 0; frame < frames; ++frame) {
        simulation.Advance(0.01f, {});
    }
    return simulation;
}

TEST(ParticleSimulationTest, EmitsWhatItsSettingsAskFor) {
    const Spread longLife{9, 9};
    // The prewarmed case must hold rate times lifetime, 1 x 9, though 2.55 seconds alone would
    // bring no more than about 3.
    const std::tuple<const char*, ParticleSettings, int> cases[] = {
        {"one cycle", {.rate = 10.5f, .burst = 5, .lifetime = longLife}, 15},
        {"a burst each cycle", {.burst = 5, .loops = true, .lifetime = longLife}, 15},
        {"delayed", {.burst = 5, .delay = 3, .lifetime = longLife}, 0},
        {"capped", {.rate = 100, .loops = true, .maxParticles = 7, .lifetime = longLife}, 7},
        {"prewarmed", {.rate = 1, .loops = true, .prewarm = true, .lifetime = longLife}, 9},
        {"died out", {.burst = 5}, 0},
    };
    for (const auto& [name, settings, count] : cases) {
        EXPECT_EQ(std::ssize(Played(settings, 255).Particles({})), count) << name;
    }
}

TEST(ParticleSimulationTest, LivesOnAfterAStopUntilTheLastParticleDies) {
    ParticleSimulation simulation = Played({.rate = 50, .loops = true}, 50);
    simulation.Stop();
    // At 50 a second the newest particle is hardly older than 0.02 seconds at the stop, so it must
    // outlast 0.9 more seconds but not 1.1.
    simulation.Advance(0.9f, {});
    EXPECT_TRUE(simulation.IsAlive());
    simulation.Advance(0.2f, {});
    EXPECT_FALSE(simulation.IsAlive());
}

TEST(ParticleSimulationTest, FliesAsSmallStepsWouldAndFollowsItsEmitterOnlyWhenLocal) {
    for (const auto& [drag, local] : {std::pair(0.0f, false), {2.0f, true}}) {
        const ParticleSettings settings{
            .burst = 1, .local = local, .angle = 0, .speed = {6, 6}, .gravity = {0, -10, 0}, .drag = drag};
        float height = 0;
        float speed = 6;
        // 5000 steps of 0.0001 seconds cover the same half second as the 50 frames. Without drag,
        // the speed falls from 6 to 1 and the height comes to about 1.75.
        for (int step = 0; step < 5000; ++step) {
            speed += (-10 - drag * speed) * 1e-4f;
            height += speed * 1e-4f;
        }
        // The emitter stood at the origin while the frames ran and is at x 7 only for this
        // reading, so only a local particle may show up at 7.
        const Particle particle = Played(settings, 50).Particles({.position = {7, 0, 0}}).at(0);
        EXPECT_LT(glm::distance(particle.position, Vec3(local ? 7 : 0, height, 0)), 0.01);
        EXPECT_NEAR(particle.velocity.y, speed, 0.01);
        EXPECT_EQ(particle.size, 1);
    }
}

}  // namespace
}  // namespace vantorel
