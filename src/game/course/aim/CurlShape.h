#pragma once

#include "game/course/aim/UICurlCurve.h"

namespace vantorel {

class Fields;

/// The two edges of a bent graphic, in shares of its rectangle from the bottom left. By default it is not bent.
struct CurlShape {
    static CurlShape Between(const CurlShape& from, const CurlShape& to, float t);

    /// A shape that gives `mirror="true"` needs no `down`.
    void Describe(Fields& fields);

    /// Makes the bottom edge the mirror image of the top edge, if `mirror` asks for that, and clears it.
    void ApplyMirror();

    /// Where the point of the flat graphic at those shares goes.
    Vec2 GetBCurveSandwichSpacePoint(Vec2 at) const { return glm::mix(down.GetPoint(at.x), up.GetPoint(at.x), at.y); }
    Vec2 GetBCurveSandwichSpaceTangent(Vec2 at) const {
        return glm::mix(down.GetTangent(at.x), up.GetTangent(at.x), at.y);
    }

    UICurlCurve up = UICurlCurve::Level(1);
    UICurlCurve down = UICurlCurve::Level(0);
    bool mirror = false;
};

}  // namespace vantorel
