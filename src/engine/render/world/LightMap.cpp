/*
 * Bakes the shade that scenery throws on floors into a picture. Each face is entered in height
 * maps of the floors, of the props on them and of what blocks the sun, the last slanted along the
 * sun's rays so that a shadow test is a single lookup. Once all faces are in, Paint softens the
 * shadows, adds the darkness of corners and packs the sum into pixels. Bake picks the area and
 * texel size beforehand, and afterwards the share of each colour channel that shade takes away.
 */
#include "engine/render/world/LightMap.h"

#include "engine/core/Bounds.h"
#include "engine/render/world/HeightMap.h"

namespace vantorel {
namespace {

constexpr float FINEST_TEXEL = 0.07f;
constexpr float MOST_TEXELS = 240'000;
constexpr float LONGEST_SIDE = 2000;
// Shadows are baked no further than this beyond the box around the casters.
constexpr float MARGIN = 4;
// Bounds the slant: a sun lower than this moves a ray at most 5 units sideways for each unit of
// rise, which limits the size of the sunward map.
constexpr float LOWEST_SUN = 0.2f;

constexpr float STEEPEST_FLOOR = 0.5f;
// Keeps a caster that lies flush with a floor from shading it through rounding.
constexpr float SHADOW_BIAS = 0.04f;

/// Floors that differ by more do not share their shadows' blur.
constexpr float LEDGE_HEIGHT = 0.3f;

constexpr float CORNER_REACH = 0.4f;
constexpr float CORNER_FULL_HEIGHT = 0.3f;
constexpr float CORNER_DARKNESS = 0.55f;

/// Of a corner in shadow, where the shadow alone is 1.
constexpr float DEEPEST_SHADE = 1 + CORNER_DARKNESS;

Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}

/// The ground that lies near something standing on it.
Rect ShadedArea(const std::vector<SceneryFace>& faces, Bounds& floors) {
    // Fills `floors` as well, whose heights Bake passes on to size the sunward map.
    Bounds casters;
    for (const SceneryFace& face : faces) {
        for (const Vec3& corner : face.corners) {
            if (face.IsFloor()) {
                floors.Add(corner);
            } else if (face.castsShadow) {
                casters.Add(corner);
            }
        }
    }
    const auto around = [](const Bounds& bounds, float margin) {
        return Rect{FromAbove(bounds.min) - margin, FromAbove(bounds.max) + margin};
    };
    return around(floors, 1).Intersection(around(casters, MARGIN));
}

/// Averages each value with those within `reach` in its row, and swaps rows with columns.
void BlurAndTranspose(const std::vector<float>& values, std::vector<float>& result, glm::ivec2 size, int reach) {
    const float weight = 1.0f / static_cast<float>(2 * reach + 1);
    for (int row = 0; row < size.y; ++row) {
        const auto at = [&](int column) { return column >= 0 && column < size.x ? values[row * size.x + column] : 0; };
        // A running sum, so the cost does not grow with `reach`. It starts before column 0 to fill
        // the window: with a reach of 1, column 0 gets (0 + v0 + v1) / 3, as values beyond the
        // edge count as 0.
        float sum = 0;
        for (int column = -reach; column < size.x; ++column) {
            sum += at(column + reach) - at(column - reach - 1);
            if (column >= 0) {
                result[column * size.y + row] = sum * weight;
            }
        }
    }
}

class Baker {
public:
    Baker(const Rect& area, const Bounds& floorBounds, float texel, Vec3 toSun)
        : texel(texel),
          toSun(toSun),
          slant(FromAbove(toSun) / std::max(toSun.y, LOWEST_SUN)),
          floors(area, texel),
          props(area, texel),
          sunward(SunwardArea(area, floorBounds), texel) {}

    void Add(const SceneryFace& face) {
        if (face.IsFloor()) {
            floors.Add(face.corners);
        } else if (face.castsShadow && !face.isGround && face.normal.y > 0) {
            props.Add(face.corners);
        }
        // Ground casts only with faces that are turned from the sun, so that it never shades itself.
        if (face.castsShadow && (glm::dot(face.normal, toSun) > 0) != face.isGround) {
            std::array<Vec3, 3> slanted = face.corners;
            for (Vec3& corner : slanted) {
                // Slides the corner down its sun ray to height 0 but keeps its y, so all points on
                // one ray share a square. With a slant of (0.5, 0), a corner at x = 3 and y = 2
                // lands at x = 2, just where the floor point that it shades looks.
                corner -= Vec3(slant.x, 0, slant.y) * corner.y;
            }
            sunward.Add(slanted);
        }
    }

    Bitmap Paint() const {
        const glm::ivec2 size = floors.size;
        const std::vector<float> shadows = Soften(Shadows());
        const std::vector<float> corners = Corners();
        Bitmap picture(size.x, size.y, Pixel());
        // The bounds keep the writes to the previous row and column inside the picture, and leave
        // its outermost pixels as they were made.
        for (int row = 2; row < size.y - 1; ++row) {
            for (int index = row * size.x + 2; index < (row + 1) * size.x - 1; ++index) {
                const float shade = shadows[index] + CORNER_DARKNESS * corners[index];
                const auto depth = static_cast<std::uint8_t>(Clamp01(shade / DEEPEST_SHADE) * Pixel::FULL);
                // Each pixel ends up with its own texel in r, the next column's in g, the next
                // row's in b and the diagonal one in a, so a single fetch yields all four to blend
                // between.
                picture.pixels[index].r = depth;
                picture.pixels[index - 1].g = depth;
                picture.pixels[index - size.x].b = depth;
                picture.pixels[index - size.x - 1].a = depth;
            }
        }
        return picture;
    }

private:
    /// Where the floors' rays to the sun cross the height 0.
    Rect SunwardArea(const Rect& area, const Bounds& floorBounds) const {
        // Covers both the lowest and the highest floor. A lookup outside the map would return
        // EMPTY and lose the shadow.
        const Vec2 low = -slant * floorBounds.min.y;
        const Vec2 high = -slant * floorBounds.max.y;
        return {area.min + glm::min(low, high), area.max + glm::max(low, high)};
    }

    template <class Measure>
    std::vector<float> OverFloors(Measure measure) const {
        // Texels without a floor stay 0, neither shadowed nor covered.
        std::vector<float> values(static_cast<std::size_t>(floors.size.x) * floors.size.y);
        for (int row = 0; row < floors.size.y; ++row) {
            for (int column = 0; column < floors.size.x; ++column) {
                if (const float height = floors.At(column, row); height != HeightMap::EMPTY) {
                    values[row * floors.size.x + column] = measure(column, row, height);
                }
            }
        }
        return values;
    }

    std::vector<float> Shadows() const {
        return OverFloors([this](int column, int row, float height) {
            return sunward.Over(floors.CenterOf(column, row) - slant * height) > height + SHADOW_BIAS ? 1.0f : 0.0f;
        });
    }

    std::vector<float> Soften(std::vector<float> shadows) const {
        const std::vector<float>& heights = floors.Heights();
        std::vector<float> sharp(shadows.size());
        // Along the rows, then across them, and both once more: two averages of three weigh five
        // texels as 1, 2, 3, 2, 1 ninths.
        for (const int stride : {1, floors.size.x, 1, floors.size.x}) {
            sharp.swap(shadows);
            for (int index = stride; index < std::ssize(sharp) - stride; ++index) {
                const auto beside = [&](int other) {
                    // Across a ledge the texel's own value stands in for its neighbour's, so a
                    // shadow does not bleed onto a floor at another height.
                    return std::abs(heights[other] - heights[index]) < LEDGE_HEIGHT ? sharp[other] : sharp[index];
                };
                const bool isEven = sharp[index - stride] == sharp[index] && sharp[index + stride] == sharp[index];
                shadows[index] =
                    isEven ? sharp[index] : (beside(index - stride) + sharp[index] + beside(index + stride)) / 3;
            }
        }
        return shadows;
    }

    std::vector<float> Corners() const {
        std::vector<float> covered = OverFloors([this](int column, int row, float height) {
            // A prop 0.15 above the floor covers it by half, and from 0.3 fully. Where there is no
            // prop, EMPTY clamps to 0.
            return Clamp01((props.At(column, row) - height) / CORNER_FULL_HEIGHT);
        });
        // At a texel of 0.07 this is 6; coarse texels still blur by 1.
        const int reach = std::max(1, RoundToEven(CORNER_REACH / texel));
        std::vector<float> turned(covered.size());
        BlurAndTranspose(covered, turned, floors.size, reach);
        // The sides are swapped as the first pass transposed the values; this one blurs the other
        // direction and turns them back.
        BlurAndTranspose(turned, covered, {floors.size.y, floors.size.x}, reach);
        return covered;
    }

    float texel;
    Vec3 toSun;

    /// How far a ray to the sun moves over the ground for each unit that it rises.
    Vec2 slant;
    HeightMap floors;
    HeightMap props;
    // Must be declared after `slant`, which SunwardArea reads while this is being constructed.
    HeightMap sunward;
};

}  // namespace

bool SceneryFace::IsFloor() const {
    // For a unit normal, ground steeper than 60 degrees is no floor and receives no shade.
    return isGround && normal.y > STEEPEST_FLOOR;
}

std::optional<LightMap> LightMap::Bake(const std::vector<SceneryFace>& faces, const Daylight& light) {
    Bounds floors;
    const Rect area = ShadedArea(faces, floors);
    if (area.IsEmpty()) {
        return std::nullopt;
    }
    const Vec2 size = area.Size();
    // An area of 200 by 50 gives max(0.07, 0.204, 0.1) = 0.204; one of 300 by 2 is ruled by its
    // length, at 0.15.
    const float texel =
        std::max({FINEST_TEXEL, std::sqrt(size.x * size.y / MOST_TEXELS), std::max(size.x, size.y) / LONGEST_SIDE});
    Baker baker(area, floors, texel, light.ToSun());
    for (const SceneryFace& face : faces) {
        baker.Add(face);
    }
    // Undoes Paint's division by DEEPEST_SHADE: shade 0.62 under sun 1 gives 1.55 * 0.38 = 0.589,
    // and a plain shadow, stored as 1 / 1.55, takes 0.38 of it.
    const auto loss = [](float shade, float sun) { return shade < sun ? DEEPEST_SHADE * (1 - shade / sun) : 0; };
    const Color shade = light.shadeColor;
    const Color sun = light.sunColor;
    Bitmap picture = baker.Paint();
    // Half a texel on, pixel i spans from the centre of texel i to that of i + 1, so its four
    // channels are the values around any point in it.
    const Vec2 start = area.min + texel / 2;
    return LightMap{{start, start + Vec2(picture.width, picture.height) * texel},
                    std::move(picture),
                    {loss(shade.r, sun.r), loss(shade.g, sun.g), loss(shade.b, sun.b)}};
}

}  // namespace vantorel
