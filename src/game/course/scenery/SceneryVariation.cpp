#include "game/course/scenery/SceneryVariation.h"

#include "engine/render/world/Environment.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

struct Mood {
    float sunDrop;
    float sunTurn;

    /// Multiply the light.
    Color sun;
    Color shade;

    /// Laid over the sky; their opacity says how strongly.
    Color zenith;
    Color horizon;
};

constexpr Mood MORNING{8, -130, {1, 0.98f, 0.95f}, {1, 0.98f, 1.04f}, {0.4f, 0.5f, 1, 0.6f}, {0.8f, 0.86f, 1, 0.7f}};
constexpr Mood EVENING{
    12, 10, {1.04f, 0.92f, 0.8f}, {1.02f, 0.88f, 0.98f}, {0.42f, 0.33f, 0.78f, 0.6f}, {1, 0.76f, 0.5f, 0.95f}};

void Glaze(Color& color, Color glaze) {
    color = Lerp(color, glaze.WithAlpha(1), glaze.a);
}

}  // namespace

void SceneryVariation::Describe(Fields& fields) {
    fields.Add("seed", seed);
    fields.Add("density", density);
    fields.Add("daytime", daytime);
}

void SceneryVariation::ApplyDaytime(Environment& environment) const {
    if (daytime == Daytime::Noon) {
        return;
    }
    const Mood& mood = daytime == Daytime::Morning ? MORNING : EVENING;
    Daylight& light = environment.light;
    light.sunHeight -= mood.sunDrop;
    light.sunYaw += mood.sunTurn;
    light.sunColor = light.sunColor * mood.sun;
    light.shadeColor = light.shadeColor * mood.shade;

    SkyLook& sky = environment.sky;
    sky.cloud = sky.cloud * mood.sun;
    Glaze(sky.top, mood.zenith);
    Glaze(sky.horizon, mood.horizon);
    Glaze(sky.bottom, mood.horizon);
}

}  // namespace vantorel
