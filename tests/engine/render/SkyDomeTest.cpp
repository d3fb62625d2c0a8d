/*
 * Checks that the part of the sky dome left out for a given eye is hidden by the floor. Each case
 * asks SkyDome for the first index to draw, then sends rays in all directions and counts those
 * that meet neither the dome's remaining triangles nor the floor. Both ray tests are worked out
 * here, apart from the code under test.
 */
#include <gtest/gtest.h>

#include "engine/render/world/SkyDome.h"

namespace vantorel {
namespace {

constexpr float RANGE = 160;
const SkyFloor SEA{-2, {{-200, -200}, {200, 200}}};

View ViewFrom(Vec3 eye) {
    return {{eye, Quat(1, 0, 0, 0)}, glm::perspective(1.0f, 0.56f, 0.3f, 400.0f), RANGE};
}

/// Whether a ray from the dome's centre meets one of its triangles from `firstIndex` on.
bool DomeCovers(const Mesh& sphere, std::size_t firstIndex, Vec3 direction) {
    const std::vector<std::uint32_t>& indices = sphere.Indices();
    for (std::size_t first = firstIndex; first < indices.size(); first += 3) {
        const Vec3 a = sphere.Vertices()[indices[first]].position;
        const Vec3 b = sphere.Vertices()[indices[first + 1]].position;
        const Vec3 c = sphere.Vertices()[indices[first + 2]].position;
        // Solves for where the ray crosses the triangle's plane, with u and v as shares of the
        // edges to b and c. Dividing by the determinant keeps its sign out of the result, so it
        // does not matter which way the triangle faces.
        const Vec3 across = glm::cross(direction, c - a);
        const float determinant = glm::dot(b - a, across);
        // The ray runs along the triangle's plane or the triangle has no area, and dividing would
        // give nonsense.
        if (std::abs(determinant) < 1e-9f) {
            continue;
        }
        const Vec3 fromA = -a;
        const float u = glm::dot(fromA, across) / determinant;
        const Vec3 up = glm::cross(fromA, b - a);
        const float v = glm::dot(direction, up) / determinant;
        // The last term is the distance along the ray, which must be positive, or triangles behind
        // the centre would count.
        if (u >= 0 && v >= 0 && u + v <= 1 && glm::dot(c - a, up) / determinant > 0) {
            return true;
        }
    }
    return false;
}

/// Whether a ray from the eye meets the floor within its area and the range.
bool FloorCovers(Vec3 eye, Vec3 direction) {
    // Level rays must go here too, as the division below would be by zero.
    if (direction.y >= 0) {
        return false;
    }
    // From height 12 straight down to -2, this is -14 / -1 = 14.
    const float along = (SEA.height - eye.y) / direction.y;
    const Vec3 met = eye + direction * along;
    return along <= RANGE && SEA.area.Contains({met.x, met.z});
}

// Whatever the sky leaves out must be hidden by the floor, or the pixel would keep the last frame's colour.
TEST(SkyDomeTest, LeavesOutOnlyTheSkyThatTheFloorHidesFromTheEye) {
    const SkyDome dome = SkyDome::Of({});
    struct Case {
        Vec3 eye;
        bool hasFloor;
        bool leavesOut;
    };
    // Nothing may be left out with the floor's edge only 10 away, without a floor, from below it,
    // from outside its area, or from 202 above it, beyond the range of 160.
    const Case cases[] = {
        {{0, 12, 0}, true, true},    {{150, 20, -120}, true, true}, {{0, 50, 0}, true, true},
        {{190, 12, 0}, true, false}, {{0, 12, 0}, false, false},    {{0, -5, 0}, true, false},
        {{300, 12, 0}, true, false}, {{0, 200, 0}, true, false},
    };
    for (const auto& [eye, hasFloor, leavesOut] : cases) {
        SCOPED_TRACE(fmt::format("from {} {} {}", eye.x, eye.y, eye.z));
        const std::optional floor = hasFloor ? std::optional(SEA) : std::nullopt;
        const std::size_t first = dome.FirstIndexReaching(SkyDome::LowestShown(ViewFrom(eye), floor));
        // Indices before the first are the ones skipped, so 0 means the whole dome is drawn.
        EXPECT_EQ(first > 0, leavesOut);
        int uncovered = 0;
        for (int height = -89; height <= 89; height += 2) {
            for (int yaw = 0; yaw < 360; yaw += 7) {
                // A positive pitch looks down, so the height is negated.
                const Vec3 direction = FromEuler({-static_cast<float>(height), static_cast<float>(yaw), 0}) * FORWARD;
                if (!DomeCovers(*dome.sphere, first, direction) && !(hasFloor && FloorCovers(eye, direction))) {
                    ++uncovered;
                }
            }
        }
        EXPECT_EQ(uncovered, 0);
    }
}

}  // namespace
}  // namespace vantorel
