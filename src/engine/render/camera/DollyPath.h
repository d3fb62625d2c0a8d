#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// A smooth way through waypoints. A place on it is a share of its length: 0 at the first waypoint, 1 at the last.
class DollyPath final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 PositionAt(float share) const;

    /// Looks along the path toward its end.
    Quat RotationAt(float share) const;

    /// In the object's own space.
    std::vector<Vec3> waypoints;

private:
    /// `place` counts waypoints.
    Vec3 Spline(float place) const;
    float PlaceAt(float share) const;
};

}  // namespace vantorel
