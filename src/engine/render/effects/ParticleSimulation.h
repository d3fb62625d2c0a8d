#pragma once

#include <optional>

#include "engine/core/Pose.h"
#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSettings.h"

namespace vantorel {

/// One particle as it is to be drawn.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    float rotation;
    Color color;
};

/// An emitter's particles. Advancing only notes their births; where they are is worked out when someone looks.
class ParticleSimulation {
public:
    /// Never draws on the game's random stream, so effects cannot change a run.
    explicit ParticleSimulation(std::uint64_t seed) : random(seed) {}

    void Reseed(std::uint64_t seed) { random = RandomStream(seed); }

    /// Starts the first cycle anew. Living particles stay.
    void Play();

    /// Living particles see out their lives.
    void Stop() { isEmitting = false; }
    void Clear() { births.clear(); }

    bool IsEmitting() const { return isEmitting; }
    bool IsAlive() const { return isEmitting || (!births.empty() && now < lastDeath); }

    /// `emitter` is the emitter's pose in the space that the particles are wanted in.
    void Advance(float seconds, const Pose& emitter);

    /// The living particles, oldest first.
    std::vector<Particle> Particles(const Pose& emitter) const;

    ParticleSettings settings;

private:
    struct Birth {
        double time;
        float lifetime;
        Pose emitter;
        std::uint64_t seed;
    };

    void Emit(float seconds, const Pose& emitter);
    void Bear(float age, const Pose& emitter);
    Particle Grow(const Birth& birth) const;

    RandomStream random;
    std::vector<Birth> births;
    double now = 0;
    double lastDeath = 0;
    bool isEmitting = false;
    double playedSeconds = 0;
    int burstsDone = 0;
    float owedParticles = 0;
    std::optional<Vec3> lastPosition;
};

}  // namespace vantorel
