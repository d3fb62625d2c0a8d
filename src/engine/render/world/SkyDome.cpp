#include "engine/render/world/SkyDome.h"

#include <ranges>

#include "engine/core/Random.h"
#include "engine/render/world/Outline.h"

namespace vantorel {
namespace {

// All lengths on the dome are in degrees.

// Close together below the horizon, so that the sky can stop near where the sea begins to hide it.
constexpr float RING_HEIGHTS[] = {-90, -45, -16, -10, -6, -4, 1, 9, 30, 90};
constexpr int SECTORS = 12;
constexpr float CLEAR_ABOVE = 30;
constexpr float CLEAR_BELOW = -45;

constexpr float CLOUD_HEIGHTS[] = {3, 22, 8, 30, 0, 14, 38};
constexpr float SMALLEST_CLOUD = 1;
constexpr float LARGEST_CLOUD = 2.3f;
constexpr float CLOUD_BASE_OPACITY = 0.4f;
constexpr int PUFF_SIDES = 16;
constexpr std::uint64_t CLOUD_SEED = 7;

/// The clouds are drawn in this many pieces round the sky, each from one direction: a software renderer takes longer
/// over each drawing than over a cloud's triangles, and the pieces behind the camera are still left out.
constexpr int CLOUD_PIECES = 8;

/// Across, up and radius, in cloud sizes.
const Vec3 PUFFS[] = {
    {-2.1f, 0.2f, 0.6f}, {-1.2f, 0.45f, 0.95f}, {0, 0.75f, 1.3f}, {1.25f, 0.4f, 1}, {2.2f, 0.2f, 0.6f}};
constexpr float PUFF_VARIETY = 0.2f;
constexpr float CLOUD_TOP = 1.5f;

Color SkyColor(const SkyLook& look, float height) {
    return height > 0 ? Lerp(look.horizon, look.top, std::sqrt(height / CLEAR_ABOVE) - 0.1f)
                      : Lerp(look.horizon, look.bottom, height / CLEAR_BELOW);
}

struct Dome {
    void AddPoint(Vec2 yawAndHeight, Color color) {
        vertices.push_back({FromEuler({-yawAndHeight.y, yawAndHeight.x, 0}) * FORWARD, UP, Pixel::Of(color)});
    }

    void AddRing(float height, Color color) {
        const std::uint32_t width = SECTORS + 1;
        for (std::uint32_t sector = 0; sector < width; ++sector) {
            const auto here = static_cast<std::uint32_t>(vertices.size());
            AddPoint({360.0f * static_cast<float>(sector % SECTORS) / SECTORS, height}, color);
            if (sector > 0 && here > width) {
                indices.insert(indices.end(), {here - width - 1, here - 1, here, here - width - 1, here, here - width});
            }
        }
    }

    /// Its colour depends on the height alone, so the puffs of a cloud melt into one shape.
    void AddPuff(const SkyLook& look, Vec2 cloudBase, float cloudSize, Vec3 puff) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const Color base = Lerp(SkyColor(look, cloudBase.y), look.cloud, CLOUD_BASE_OPACITY);
        for (Vec2 point : Clockwise(CircleOutline(Vec2(puff), puff.z, PUFF_SIDES))) {
            point.y = std::max(point.y, 0.0f);
            AddPoint(cloudBase + point * cloudSize, Lerp(base, look.cloud, point.y / CLOUD_TOP));
        }
        for (std::uint32_t corner = 2; corner < PUFF_SIDES; ++corner) {
            indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        }
    }

    SharedMesh Take() { return std::make_shared<Mesh>(std::exchange(vertices, {}), std::exchange(indices, {})); }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace

SkyDome SkyDome::Of(const SkyLook& look) {
    SkyDome made;
    Dome dome;
    // All the way round, under the ground too, so that no pixel is left as the last frame had it where no floor is
    // known to cover.
    for (const float height : RING_HEIGHTS) {
        dome.AddRing(height, SkyColor(look, height));
        made.bands.emplace_back(height, dome.indices.size());
    }
    // The top ring begins no band.
    made.bands.pop_back();
    made.sphere = dome.Take();
    RandomStream random(CLOUD_SEED);
    for (int cloud = 0; cloud < look.cloudCount; ++cloud) {
        const float turn = (static_cast<float>(cloud) + random.Float(0, 1)) / static_cast<float>(look.cloudCount);
        const Vec2 base{360 * turn, CLOUD_HEIGHTS[cloud % std::size(CLOUD_HEIGHTS)] + random.Float(-1, 1)};
        const float size = random.Float(SMALLEST_CLOUD, LARGEST_CLOUD);
        for (const Vec3& puff : PUFFS) {
            dome.AddPuff(look, base, size, puff * Vec3(1, 1, 1 + random.Float(-PUFF_VARIETY, PUFF_VARIETY)));
        }
        const auto pieceOf = [&look](int index) { return index * CLOUD_PIECES / look.cloudCount; };
        if (cloud + 1 == look.cloudCount || pieceOf(cloud + 1) != pieceOf(cloud)) {
            made.clouds.push_back(dome.Take());
        }
    }
    return made;
}

float SkyDome::LowestShown(const View& view, const std::optional<SkyFloor>& floor) {
    constexpr float ALL_THE_WAY_DOWN = -90;
    if (!floor) {
        return ALL_THE_WAY_DOWN;
    }
    const Vec3 eye = view.eye.position;
    const float height = eye.y - floor->height;
    const Rect& area = floor->area;
    const float reach = std::min({eye.x - area.min.x, area.max.x - eye.x, eye.z - area.min.y, area.max.y - eye.z});
    if (height <= 0 || reach <= 0 || height >= view.range) {
        return ALL_THE_WAY_DOWN;
    }
    return -glm::degrees(std::max(std::atan2(height, reach), std::asin(height / view.range)));
}

std::size_t SkyDome::FirstIndexReaching(float lowest) const {
    // Between its corners a ring's edge dips lower than they do, never higher.
    const auto reaching =
        std::ranges::find_if(bands | std::views::reverse, [lowest](const auto& band) { return band.first <= lowest; });
    return reaching == bands.rend() ? 0 : reaching->second;
}

}  // namespace vantorel
