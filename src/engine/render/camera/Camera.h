#pragma once

#include "engine/render/Roster.h"
#include "engine/render/camera/View.h"
#include "engine/scene/Layer.h"

namespace vantorel {

/// A line of sight.
struct SightLine {
    Vec3 origin;
    Vec3 direction;
};

/// Looks along its object's forward axis. The world is drawn from the newest camera that is on. Screen points are in
/// pixels from the bottom left.
class Camera final : public Roster<Camera> {
public:
    void Describe(Fields& fields) override;

    /// Sees no further than `range`.
    View ViewOn(Vec2 frameSize, float range) const;

    /// z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    SightLine ScreenToRay(Vec2 point) const;

    /// Degrees from top to bottom at 9:16. A taller frame sees more above and below, a wider one more at the sides.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 400;
    LayerMask layers;

private:
    /// Half the width and height of what is seen one unit ahead.
    Vec2 Spread(Vec2 frameSize) const;
};

}  // namespace vantorel
