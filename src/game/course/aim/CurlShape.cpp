/*
 * Blends two curl shapes point by point, reads one from fields, and can derive its bottom edge
 * from the top.
 */
#include "game/course/aim/CurlShape.h"

#include "engine/scene/Fields.h"

namespace vantorel {

CurlShape CurlShape::Between(const CurlShape& from, const CurlShape& to, float t) {
    // The blend does not carry `mirror` over, so both shapes need ApplyMirror first.
    CurlShape blend;
    for (const auto edge : {&CurlShape::up, &CurlShape::down}) {
        std::ranges::transform((from.*edge).controlPoints, (to.*edge).controlPoints,
                               (blend.*edge).controlPoints.begin(), [t](Vec2 a, Vec2 b) { return Lerp(a, b, t); });
    }
    return blend;
}

void CurlShape::Describe(Fields& fields) {
    fields.Add("up", up.controlPoints);
    fields.Add("down", down.controlPoints);
    fields.Add("mirror", mirror);
}

void CurlShape::ApplyMirror() {
    if (std::exchange(mirror, false)) {
        // Flips about mid-height: (0.3, 0.9) becomes (0.3, 0.1).
        std::ranges::transform(up.controlPoints, down.controlPoints.begin(),
                               [](Vec2 point) { return Vec2(point.x, 1 - point.y); });
    }
}

}  // namespace vantorel
