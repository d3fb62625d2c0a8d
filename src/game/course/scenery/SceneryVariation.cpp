/*
 * Fits a world's scenery to one course: it shifts a noon environment to morning or evening, and
 * derives the seed for what is drawn at random. ApplyDaytime changes the environment in place, so
 * a second call would shift it again.
 */
#include "game/course/scenery/SceneryVariation.h"

#include "engine/core/Random.h"
#include "engine/render/world/Environment.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

void Glaze(Color& color, Color glaze) {
    // The glaze's alpha serves only as the share: 0.7 leaves 0.3 of the old colour.
    color = Lerp(color, glaze.WithAlpha(1), glaze.a);
}

}  // namespace

void Mood::Describe(Fields& fields) {
    fields.Add("sunDrop", sunDrop);
    fields.Add("sunTurn", sunTurn);
    fields.Add("sun", sun);
    fields.Add("shade", shade);
    fields.Add("zenith", zenith);
    fields.Add("horizon", horizon);
}

void SceneryVariation::Describe(Fields& fields) {
    fields.Add("seed", seed);
    fields.Add("density", density);
    fields.Add("daytime", daytime);
}

void SceneryVariation::ApplyDaytime(Environment& environment, const Moods& moods) const {
    if (daytime == Daytime::Noon) {
        return;
    }
    const Mood& mood = daytime == Daytime::Morning ? moods.morning : moods.evening;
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

std::uint64_t SceneryVariation::SeedFor(const Bounds& floor, Vec3 hole) const {
    auto mixed = static_cast<std::uint64_t>(seed);
    for (const Vec3& point : {hole, floor.Size()}) {
        for (const float coordinate : {point.x, point.y, point.z}) {
            // Each result seeds the next step, so the order of the coordinates counts. They are
            // rounded first: 3.2 and 3.4 give the same seed.
            mixed = RandomStream(mixed + std::lround(coordinate)).Next();
        }
    }
    return mixed;
}

}  // namespace vantorel
