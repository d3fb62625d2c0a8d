/*
 * Stores a birth record for each particle and computes its state from age and seed when asked,
 * with no step-by-step motion. Play resets the cycle; Advance moves the clock, drops the dead and
 * lets Emit bear new ones; Particles rebuilds the living through Grow. Grow replays a particle's
 * random draws at each look, so their order must stay fixed. It also reads the current settings,
 * so changing them reshapes particles already in the air.
 */
#include "engine/render/effects/ParticleSimulation.h"

namespace vantorel {
namespace {

constexpr float LEAST_DRAG = 0.01f;
// Keeps the division by the cycle's length sound when `duration` is 0.
constexpr float SHORTEST_CYCLE = 0.01f;

struct Launch {
    Vec3 position;
    Vec3 direction;
};

float Draw(RandomStream& random, Spread spread) {
    return random.Float(spread.least, spread.most);
}

Launch LaunchFrom(const ParticleSettings& settings, RandomStream& random) {
    const float turn = random.Float(0, 2 * PI);
    const Vec3 outward{std::cos(turn), 0, std::sin(turn)};
    // The root spreads births evenly over a disc: a quarter of the draws fall within half the
    // radius, which holds a quarter of the area.
    const float share = std::sqrt(random.Float(0, 1));
    const Vec3 inBox = settings.box * Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)} * 0.5f;
    const float angle = glm::radians(settings.angle);
    const auto upward = [](Vec3 side, float tilt) { return UP * std::cos(tilt) + side * std::sin(tilt); };
    switch (settings.shape) {
    case EmitterShape::Sphere: {
        const Vec3 direction = random.OnUnitSphere();
        return {direction * settings.radius * share, direction};
    }
    case EmitterShape::Ring:
        // `upward` tilts from the vertical, while a ring's `angle` is raised from the plane, hence
        // the complement.
        return {outward * settings.radius, upward(outward, PI / 2 - angle)};
    case EmitterShape::Box:
        return {inBox, upward(outward, angle * share)};
    case EmitterShape::Circle:
        return {upward(RIGHT, turn) * settings.radius, upward(RIGHT, turn)};
    case EmitterShape::Fan:
        return {inBox, upward(RIGHT, random.Float(-angle, angle))};
    default:
        // One share sets both distance and tilt, so particles leave straight up at the middle and
        // lean out most at the rim.
        return {outward * settings.radius * share, upward(outward, angle * share)};
    }
}

}  // namespace

void ParticleSimulation::Play() {
    isEmitting = true;
    playedSeconds = 0;
    burstsDone = 0;
    owedParticles = 0;
    // Empty marks the first step after Play: it may warm up, and it earns nothing for distance, so
    // a jump since the last run leaves no trail.
    lastPosition.reset();
}

void ParticleSimulation::Advance(float seconds, const Pose& emitter) {
    now += seconds;
    std::erase_if(births, [this](const Birth& birth) { return birth.time + birth.lifetime <= now; });
    if (isEmitting) {
        const bool warmsUp = settings.prewarm && !lastPosition;
        // Warming up is one long first step. Its births are spread back over the longest lifetime,
        // and Bear leaves out those that would have died by now.
        Emit(warmsUp ? seconds + settings.lifetime.most : seconds, emitter);
    }
}

std::vector<Particle> ParticleSimulation::Particles(const Pose& emitter) const {
    std::vector<Particle> particles;
    particles.reserve(births.size());
    for (const Birth& birth : births) {
        Particle& particle = particles.emplace_back(Grow(birth));
        // Local births hold a default pose, so the emitter's present one is applied here, at each
        // look.
        if (settings.local) {
            particle.position = emitter.Apply(particle.position);
            particle.velocity = emitter.rotation * (emitter.scale * particle.velocity);
            particle.size *= emitter.scale.x;
        }
    }
    return particles;
}

void ParticleSimulation::Emit(float seconds, const Pose& emitter) {
    const Vec3 cameFrom = std::exchange(lastPosition, emitter.position).value_or(emitter.position);
    playedSeconds += seconds;
    const double time = playedSeconds - settings.delay;
    if (time < 0) {
        return;
    }
    const double cycle = std::max(settings.duration, SHORTEST_CYCLE);
    // Catches up on each cycle begun so far: at time 2.5 with a cycle of 1, three bursts are due,
    // and the third is 0.5 seconds old.
    for (const int due = settings.loops ? static_cast<int>(time / cycle) + 1 : 1; burstsDone < due; ++burstsDone) {
        for (int count = 0; count < settings.burst; ++count) {
            Bear(static_cast<float>(time - burstsDone * cycle), emitter);
        }
    }

    const double end = settings.loops ? time : std::min(time, cycle);
    // Only the part of the step after the delay and before the end counts. Without loops, a step
    // of 0.1 that reaches 1.05 in a cycle of 1 is active for 0.05.
    const auto active = static_cast<float>(end - std::max(time - seconds, 0.0));
    const float earned = settings.rate * active + settings.rateOverDistance * glm::distance(cameFrom, emitter.position);
    for (owedParticles += earned; owedParticles >= 1; --owedParticles) {
        // Spread over the frame and the way, so that a fast emitter leaves no clumps.
        const float lateness = InverseLerp(0, earned, owedParticles - 1);
        // Lateness 1 is the start of the step and 0 its end. If 2.5 are earned with none owed
        // before, births fall at 0.6 and 0.2, and the half left over is carried to the next step.
        Bear(lateness * active, {Lerp(emitter.position, cameFrom, lateness), emitter.rotation, emitter.scale});
    }
    isEmitting = settings.loops || time < cycle;
}

void ParticleSimulation::Bear(float age, const Pose& emitter) {
    const float lifetime = Draw(random, settings.lifetime);
    if (age < lifetime && std::ssize(births) < settings.maxParticles) {
        // A later birth may die sooner, so the latest death is kept; with no births left, the old
        // value no longer counts.
        lastDeath = std::max(births.empty() ? now : lastDeath, now - age + lifetime);
        births.push_back({now - age, lifetime, settings.local ? Pose() : emitter, random.Next()});
    }
}

Particle ParticleSimulation::Grow(const Birth& birth) const {
    // Seeding from the birth gives the same traits at each look. Braced initializers run in order,
    // so the draws in the result below are in a fixed order too.
    RandomStream traits(birth.seed);
    const Launch launch = LaunchFrom(settings, traits);
    const float scale = birth.emitter.scale.x;
    const Vec3 velocity = birth.emitter.rotation * launch.direction * Draw(traits, settings.speed) * scale;
    const Vec3 gravity = settings.gravity * scale;
    const float startRotation = Draw(traits, settings.startRotation);

    const auto age = static_cast<float>(now - birth.time);
    const float life = age / birth.lifetime;
    const bool hasDrag = settings.drag >= LEAST_DRAG;
    // `coasted` is the time integral of exp(-drag * age), and `fallen` is the integral of
    // `coasted`. With drag 2 at age 1 they are about 0.43 and 0.28, against 1 and 0.5 without
    // drag. expm1 stays exact where the exponent is small.
    const float coasted = hasDrag ? -std::expm1(-settings.drag * age) / settings.drag : age;
    const float fallen = hasDrag ? (age - coasted) / settings.drag : age * age / 2;
    return {
        .position = birth.emitter.Apply(launch.position) + velocity * coasted + gravity * fallen,
        .velocity = velocity * (1 - settings.drag * coasted) + gravity * coasted,
        .size = Draw(traits, settings.startSize) * settings.sizeOverLife.Evaluate(life) * scale,
        .rotation = startRotation + Draw(traits, settings.spin) * age,
        .color =
            (settings.colors.empty() ? WHITE : traits.Pick(settings.colors)) * settings.colorOverLife.Evaluate(life),
    };
}

}  // namespace vantorel
