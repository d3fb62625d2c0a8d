#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Roster.h"

namespace vantorel {

class FloorCover;

/// The sun, and the light of the sky where it does not reach.
struct Daylight {
    /// From the ground to the sun.
    Vec3 ToSun() const { return FromEuler({-sunHeight, sunYaw, 0}) * FORWARD; }

    /// What a surface's colour is multiplied by. The surface shader has the same formula.
    Color On(Vec3 normal, Vec3 toSun) const;
    bool operator==(const Daylight&) const = default;

    /// Degrees above the horizon, and right of the z axis.
    float sunHeight = 52;
    float sunYaw = -125;

    /// On level ground, in the sun and out of it.
    Color sunColor{1, 0.99f, 0.93f};
    Color shadeColor{0.62f, 0.7f, 0.85f};
};

/// What is seen behind everything.
struct SkyLook {
    bool operator==(const SkyLook&) const = default;

    Color top{0.18f, 0.56f, 0.93f};

    /// Also the colour of the fog.
    Color horizon{0.76f, 0.91f, 1};
    Color bottom{0.36f, 0.7f, 0.96f};
    Color cloud = WHITE;
    int cloudCount = 48;
};

/// Level, opaque and drawn in every view, such as the sea: a line of sight from above it that falls meets it unless
/// it leaves `area` first, so the sky that it hides need not be drawn.
struct SkyFloor {
    float height;

    /// On the x-z plane.
    Rect area;
};

/// The light, sky and fog of a place. The newest one that is on counts; without any, these defaults do.
class Environment final : public Roster<Environment> {
public:
    static const Environment& Current();

    void Describe(Fields& fields) override;

    Daylight light;
    SkyLook sky;

    /// Degrees about y.
    float skyRotation = 0;

    /// The distances ahead at which the haze begins, and at which it hides everything.
    float fogStart = 28;
    float fogEnd = 125;

    /// Laid by what makes such a floor, not read from the scene.
    std::optional<SkyFloor> floor;

    /// Laid by what makes an opaque floor, such as a course: the static scenery that it hides is left out. May be null.
    std::shared_ptr<const FloorCover> floorCover;
};

}  // namespace vantorel
