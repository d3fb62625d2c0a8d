/*
 * Turns a 64-bit state into integers, floats and directions. Each draw goes through Next and
 * advances the state, so the number and order of calls decide all later results.
 */
#include "engine/core/Random.h"

namespace vantorel {

// SplitMix64: eight bytes of state, so every particle emitter can afford a stream.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomStream::Int(int from, int below) {
    if (below <= from) {
        return from;
    }
    // Widened first, since the span between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{below} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Float(float from, float to) {
    constexpr int BITS = 24;
    // A float holds 24 bits exactly, and dividing by the largest such value lets the share reach
    // 1.
    const float share = static_cast<float>(Next() >> (64 - BITS)) / ((1 << BITS) - 1);
    return std::lerp(from, to, share);
}

Vec3 RandomStream::OnUnitSphere() {
    // Evenly spread heights give evenly spread points on a sphere.
    const float height = Float(-1, 1);
    const float turn = Float(0, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

}  // namespace vantorel
