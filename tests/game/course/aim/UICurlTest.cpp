/*
 * Checks how a flat graphic is cut up and bent between two curves, and how the shape for a given
 * band length is chosen from a list of stops.
 */
#include <gmock/gmock.h>

#include "game/course/aim/PullWarpDataHolder.h"
#include "game/course/aim/UICurl.h"

namespace vantorel {
namespace {

const Rect STRIP{{-200, -20}, {0, 20}};

Triangles Bend(UICurl& curl) {
    Triangles triangles;
    AddQuad(triangles, STRIP, {{0, 0}, {1, 1}}, WHITE);
    curl.ModifyVertices(triangles, STRIP);
    return triangles;
}

TEST(UICurlTest, CutsAGraphicUpAndPinchesItBetweenMirroredCurves) {
    UICurl curl;
    const Triangles flat = Bend(curl);
    ASSERT_EQ(flat.size(), 10u * 2 * 6);
    for (const FlatVertex& vertex : flat) {
        EXPECT_LT(glm::distance(vertex.position, STRIP.At(vertex.uv)), 0.001f);
    }

    // With both ends at 1 and the inner points at 0.5, the cubic's middle is (1 + 1.5 + 1.5 + 1) /
    // 8 = 0.625. On a strip from -20 to 20 that is y = 5, and the mirrored curve gives -5.
    curl.shape.up.controlPoints[1].y = curl.shape.up.controlPoints[2].y = 0.5f;
    curl.shape.mirror = true;
    std::vector<float> waist;
    for (const FlatVertex& vertex : Bend(curl)) {
        if (std::abs(vertex.uv.x - 0.5f) < 0.001f) {
            waist.push_back(vertex.position.y);
        }
    }
    EXPECT_NEAR(std::ranges::min(waist), -5, 0.001f);
    EXPECT_NEAR(std::ranges::max(waist), 5, 0.001f);
}

TEST(UICurlTest, TheBandsShapeDependsOnItsLengthAlone) {
    PullWarpDataHolder shapes;
    // Below the first stop the band is unbent, and beyond the last it keeps the last shape.
    // Between them heights blend linearly: 40 lies a quarter of the way from 15 to 115, so 0.6 +
    // 0.25 * 0.2 = 0.65.
    shapes.stops = {{15, {.up = UICurlCurve::Level(0.6f)}}, {115, {.up = UICurlCurve::Level(0.8f)}}};
    for (const auto& [length, top] : {std::pair{14.0f, 1.0f}, {15, 0.6f}, {40, 0.65f}, {400, 0.8f}}) {
        EXPECT_NEAR(shapes.ShapeAt(length).up.GetPoint(0.5f).y, top, 0.001f) << length;
    }
}

}  // namespace
}  // namespace vantorel
