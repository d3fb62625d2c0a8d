/*
 * Bends a graphic by cutting its triangles small and moving each vertex to where the shape puts
 * its share of the rect. A child graphic can take over its parent's bend, refitted to the child's
 * own rect by sampling the parent's curve at four places along each edge.
 */
#include "game/course/aim/UICurl.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

constexpr float RESOLUTION_LENGTH = 100;

Vec2 ShareOf(const Rect& rect, Vec2 point) {
    return (point - rect.min) / rect.Size();
}

/// The curve that passes these points at its start, after one quarter, after three quarters and at its end.
UICurlCurve CurveThrough(Vec2 start, Vec2 early, Vec2 late, Vec2 end) {
    // At a quarter the four control points weigh 27, 27, 9 and 1 in 64.
    const Vec2 first = 64.0f * early - 27.0f * start - end;
    const Vec2 second = 64.0f * late - start - 27.0f * end;
    // `first` is now 27 p1 + 9 p2 and `second` is 9 p1 + 27 p2, so three times one less the other
    // leaves 72 of a single control point.
    return {{start, (3.0f * first - second) / 72.0f, (3.0f * second - first) / 72.0f, end}};
}

}  // namespace

REGISTER_COMPONENT(UICurl);

void UICurl::Describe(Fields& fields) {
    shape.Describe(fields);
    fields.Add("isCurved", isCurved);
    fields.Add("resolution", resolution);
}

void UICurl::ModifyVertices(Triangles& triangles, const Rect& rect) {
    shape.ApplyMirror();
    SubdivideQuads(triangles, RESOLUTION_LENGTH / resolution);
    // An empty rect would make ShareOf divide by zero.
    if (!isCurved || rect.IsEmpty()) {
        return;
    }
    for (FlatVertex& vertex : triangles) {
        vertex.position = rect.At(shape.GetBCurveSandwichSpacePoint(ShareOf(rect, vertex.position)));
    }
}

void UICurl::ReferenceCurlForCurves(const UICurl& refCurl) {
    const Rect outer = refCurl.GetObject().LocalRect();
    const Vec2 origin(object->LocalPosition());
    // Brought into the parent's space, where `outer` also lies.
    const Rect inner{object->LocalRect().min + origin, object->LocalRect().max + origin};
    const auto bent = [&](float x, float y) {
        return ShareOf(inner, outer.At(refCurl.shape.GetBCurveSandwichSpacePoint(ShareOf(outer, inner.At({x, y})))));
    };
    const auto edge = [&](float y) { return CurveThrough(bent(0, y), bent(0.25f, y), bent(0.75f, y), bent(1, y)); };
    shape = {.up = edge(1), .down = edge(0)};
}

}  // namespace vantorel
