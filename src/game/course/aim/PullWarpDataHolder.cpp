/*
 * Turns the length of a stretched band into a shape by blending between the stops on either side
 * of it. Create mirrors the base and each stop once, so ShapeAt blends finished shapes.
 */
#include "game/course/aim/PullWarpDataHolder.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(PullWarpDataHolder);

void PullWarpDataHolder::Stop::Describe(Fields& fields) {
    fields.Require("length", length);
    shape.Describe(fields);
}

void PullWarpDataHolder::Describe(Fields& fields) {
    fields.Add("base", hookWarpValuesBase);
    fields.Add("stop", stops);
}

void PullWarpDataHolder::Create() {
    hookWarpValuesBase.ApplyMirror();
    for (Stop& stop : stops) {
        stop.shape.ApplyMirror();
    }
}

CurlShape PullWarpDataHolder::ShapeAt(float length) const {
    // A stop whose length equals `length` counts as the lower one. With stops at 100 and 200, 150
    // gives an even blend and 250 the last shape.
    const auto upper = std::ranges::upper_bound(stops, length, {}, &Stop::length);
    if (upper == stops.begin()) {
        return hookWarpValuesBase;
    }
    const Stop& lower = upper[-1];
    if (upper == stops.end()) {
        return lower.shape;
    }
    return CurlShape::Between(lower.shape, upper->shape, InverseLerp(lower.length, upper->length, length));
}

}  // namespace vantorel
