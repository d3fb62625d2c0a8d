#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/course/aim/CurlShape.h"

namespace vantorel {

/// The shapes that the elastic band passes through as it is stretched.
class PullWarpDataHolder final : public Component {
public:
    /// The band's shape at one length, in canvas units.
    struct Stop {
        void Describe(Fields& fields);

        float length = 0;
        CurlShape shape;
    };

    void Describe(Fields& fields) override;

    /// The base shape below the first stop, and the last stop's beyond that.
    CurlShape ShapeAt(float length) const;

    CurlShape hookWarpValuesBase;

    /// In rising order of length.
    std::vector<Stop> stops;

private:
    void Create() override;
};

}  // namespace vantorel
