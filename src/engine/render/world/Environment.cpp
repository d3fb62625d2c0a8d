/*
 * Computes how daylight tints a surface, and gives access to the newest environment, or to a
 * default one that is built on the first call and kept.
 */
#include "engine/render/world/Environment.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

/// How far light creeps round to faces that are turned from the sun.
constexpr float WRAP = 0.45f;
constexpr float BRIGHTEST = 1.15f;
constexpr float UNDERSIDE_DIMMING = 0.12f;

}  // namespace

Color Daylight::On(Vec3 normal, Vec3 toSun) const {
    // Level ground gets exactly 1, hence sunColor, as its dot product is toSun.y. With toSun.y at
    // 0.79, a face turned straight to the sun would get 1.45 / 1.24 = 1.17, which is cut to 1.15:
    // brighter than sunColor, so the blend must be unclamped.
    const float exposure = std::clamp((glm::dot(normal, toSun) + WRAP) / (toSun.y + WRAP), 0.0f, BRIGHTEST);
    const float dimming = 1 + UNDERSIDE_DIMMING * std::min(normal.y, 0.0f);
    return (LerpUnclamped(shadeColor, sunColor, exposure) * dimming).WithAlpha(1);
}

REGISTER_COMPONENT(Environment);

const Environment& Environment::Current() {
    static const Environment FAIR_WEATHER;
    return Newest() ? *Newest() : FAIR_WEATHER;
}

void Environment::Describe(Fields& fields) {
    fields.Add("sunHeight", light.sunHeight);
    fields.Add("sunYaw", light.sunYaw);
    fields.Add("sunColor", light.sunColor);
    fields.Add("shadeColor", light.shadeColor);
    fields.Add("skyTop", sky.top);
    fields.Add("skyHorizon", sky.horizon);
    fields.Add("skyBottom", sky.bottom);
    fields.Add("cloudColor", sky.cloud);
    fields.Add("cloudCount", sky.cloudCount);
    fields.Add("skyRotation", skyRotation);
    fields.Add("fogStart", fogStart);
    fields.Add("fogEnd", fogEnd);
}

}  // namespace vantorel
