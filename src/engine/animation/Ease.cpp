#include "engine/animation/Ease.h"

#include <array>

#include "engine/core/Math.h"

namespace vantorel {
namespace {

/// Swings a tenth of the way past the end.
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;

// Each half of an in-out ease covers half the way in half the time; these keep its swing as large and as slow.
constexpr float IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
constexpr float IN_OUT_PERIOD = ELASTIC_PERIOD * 1.5f;

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t, float period) {
    return Expo(t) * std::cos((t - 1) * 2 * PI / period);
}

/// A fall and three rebounds, each half as long as the one before, played backwards.
float Bounce(float t) {
    constexpr float FALLS_IN_ALL = 2.75f;
    const float time = (1 - t) * FALLS_IN_ALL;
    float peak = 0;
    float halfWidth = 1;
    while (time > peak + halfWidth) {
        peak += 1.5f * halfWidth;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (time - peak) * (time - peak);
}

/// A family's In form, from which the other two are mirrored.
struct Family {
    float (*in)(float t);
    float (*halfOfInOut)(float t) = in;
};

constexpr int FORMS = 3;
const std::array<Family, 10> FAMILIES = {{
    {[](float t) { return 1 - std::cos(t * PI / 2); }},
    {[](float t) { return t * t; }},
    {[](float t) { return t * t * t; }},
    {[](float t) { return t * t * t * t; }},
    {[](float t) { return t * t * t * t * t; }},
    {Expo},
    {[](float t) { return 1 - std::sqrt(1 - t * t); }},
    {[](float t) { return Back(t, BACK_OVERSHOOT); }, [](float t) { return Back(t, IN_OUT_OVERSHOOT); }},
    {[](float t) { return Elastic(t, ELASTIC_PERIOD); }, [](float t) { return Elastic(t, IN_OUT_PERIOD); }},
    {Bounce},
}};

}  // namespace

float Eased(Ease ease, float share) {
    if (ease == Ease::Linear || share <= 0 || share >= 1) {
        return Clamp01(share);
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Family& family = FAMILIES[index / FORMS];
    switch (index % FORMS) {
    case 0:
        return family.in(share);
    case 1:
        return 1 - family.in(1 - share);
    default:
        return share < 0.5f ? family.halfOfInOut(2 * share) / 2 : 1 - family.halfOfInOut(2 - 2 * share) / 2;
    }
}

}  // namespace vantorel
