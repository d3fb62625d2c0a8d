/*
 * Works out the colour of a ball at a point on the unit sphere. PrintOf looks up the look's
 * pattern by name and returns the function that draws it. Such a function turns the point into
 * latitude and longitude, or into a place within the nearest of some evenly spread sites, measures
 * how deep it lies inside each shape, and lays the look's colours over one another with Over,
 * lowest first. Dimpled then works on a finished colour, whatever the print.
 */
#include "BallPrint.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <utility>

#include <fmt/format.h>
#include <glm/glm.hpp>

// The prints are drawings in code: their numbers are lengths on the unit sphere, chosen by eye. A shape is a depth,
// positive inside it, which gives its edge a smooth pixel.
namespace vantorel {
namespace {

using glm::vec2;
using glm::vec3;
using std::abs;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float PHI = std::numbers::phi_v<float>;
constexpr float EDGE_WIDTH = 0.012f;
const vec3 WHITE{1};

// An edge lies at depth 0, where both colours mix equally; the paint is full from 0.006 inward and
// gone from 0.006 outward. A depth of 0.003 gives three quarters paint.
vec3 Over(vec3 ground, vec3 paint, float depth) {
    return glm::mix(ground, paint, glm::clamp(depth / EDGE_WIDTH + 0.5f, 0.0f, 1.0f));
}

float Latitude(vec3 point) {
    // Rounding can leave y a little beyond 1, where asin would return NaN.
    return std::asin(glm::clamp(point.y, -1.0f, 1.0f));
}

/// From 0 to a full turn; half a turn is the front, +z.
float Longitude(vec3 point) {
    // The seam, where a full turn meets 0, is at the back. A repeating print needs a whole number
    // of repeats round the ball, or it breaks there.
    return std::atan2(point.x, point.z) + PI;
}

float Girth(vec3 point) {
    // The radius of the point's circle of latitude: 1 at the equator, 0 at the poles. Multiplying
    // by it turns an angle of longitude into a length on the surface.
    return std::sqrt(point.x * point.x + point.z * point.z);
}

/// From the nearest multiple of `period`.
float Offset(float value, float period) {
    // The result lies within half a period either way: with a period of 0.6, 0.7 gives 0.1 and 0.5
    // gives -0.1.
    return value - period * std::round(value / period);
}

/// Smooth, and roughly from -1 to 1.
float Noise(vec3 point) {
    const vec3 bent = point + 0.6f * glm::sin(vec3(point.y, point.z, point.x) * 1.7f + vec3(1.3f, 4.1f, 2.2f));
    return (std::sin(bent.x + 0.5f) + std::sin(bent.y * 1.1f + 2) + std::sin(bent.z * 0.9f + 4)) / 2;
}

/// Each seed with every choice of signs, turned through the three axes.
std::vector<vec3> Corners(std::initializer_list<vec3> seeds) {
    std::vector<vec3> corners;
    for (const vec3& seed : seeds) {
        for (int signs = 0; signs < 8; ++signs) {
            vec3 corner = glm::normalize(seed * vec3(signs & 1 ? -1 : 1, signs & 2 ? -1 : 1, signs & 4 ? -1 : 1));
            for (int turn = 0; turn < 3; ++turn, corner = {corner.y, corner.z, corner.x}) {
                // Flipping the sign of a zero, or turning (1, 1, 1), yields a corner already held.
                // So {0, 1, PHI} gives 4 distinct sign choices times 3 turns, 12 corners, and {1,
                // 1, 1} only 8.
                if (std::ranges::find(corners, corner) == corners.end()) {
                    corners.push_back(corner);
                }
            }
        }
    }
    return corners;
}

// Evenly spread sites: twelve, the twenty between them, and both.
const std::vector<vec3> TWELVE = Corners({{0, 1, PHI}});
const std::vector<vec3> TWENTY = Corners({{1, 1, 1}, {0, PHI, 1 / PHI}});
// The seed of TWELVE must stay first: Panels and Dots tell the two kinds of site apart by an index
// below TWELVE.size().
const std::vector<vec3> THIRTY_TWO = Corners({{0, 1, PHI}, {1, 1, 1}, {0, PHI, 1 / PHI}});

/// The part of the sphere that is nearest to one site.
struct Cell {
    std::size_t index = 0;
    /// The point as seen from above the site, north up.
    vec2 place;
    float toBorder = 0;
};

Cell CellAt(const std::vector<vec3>& sites, vec3 point) {
    std::size_t nearest = 0;
    std::size_t second = 0;
    float most = -1;
    float secondMost = -1;
    for (std::size_t index = 0; index < sites.size(); ++index) {
        if (const float closeness = glm::dot(sites[index], point); closeness > most) {
            // The old nearest site becomes the second. Closenesses of 0.5, 0.9 and 0.7 in turn end
            // with 0.9 as the nearest and 0.7 as the second.
            second = std::exchange(nearest, index);
            secondMost = std::exchange(most, closeness);
        } else if (closeness > secondMost) {
            second = index;
            secondMost = closeness;
        }
    }
    const vec3& site = sites[nearest];
    // This is zero for a site at a pole and could not be normalized, so the seeds must not put one
    // there.
    const vec3 east = glm::normalize(vec3(site.z, 0, -site.x));
    // The last value is the distance to the plane midway between the two closest sites, so it is 0
    // on the border.
    return {nearest,
            {glm::dot(point, east), glm::dot(point, glm::cross(site, east))},
            (most - secondMost) / glm::distance(site, sites[second])};
}

/// The place in the upright one of `count` equal slices, mirrored to its right half.
vec2 Folded(vec2 place, int count) {
    // With five slices of 72 degrees, a place 80 degrees from upright folds to 8 degrees, and one
    // at 64 degrees does too. A shape drawn once thus appears in each slice and its mirror half.
    const float angle = abs(Offset(std::atan2(place.x, place.y), 2 * PI / count));
    return glm::length(place) * vec2(std::sin(angle), std::cos(angle));
}

float Disc(vec2 place, float radius) {
    return radius - glm::length(place);
}

float Stroke(vec2 place, vec2 from, vec2 to, float radius) {
    const vec2 way = to - from;
    // The clamp keeps the nearest point on the segment, which rounds both ends. The two ends must
    // differ, or this divides by zero.
    return Disc(place - from - way * glm::clamp(glm::dot(place - from, way) / glm::dot(way, way), 0.0f, 1.0f), radius);
}

float Star(vec2 place, float radius) {
    // Measures from a single straight edge that starts at the tip; folding makes ten of it. The
    // notches between the points come out at about half the radius.
    return glm::dot(vec2(0, radius) - Folded(place, 5), vec2(0.9f, 0.44f));
}

/// Rings round the poles, each in the next accent.
vec3 Rings(const Look& look, float height, float period, float width) {
    const auto ring = static_cast<std::size_t>(abs(std::round(height / period)));
    return Over(look.Color(0), look.Accent(ring), width / 2 - abs(Offset(height, period)));
}

/// Slices from pole to pole, in each colour in turn.
vec3 Slices(const Look& look, vec3 point, float angle) {
    const std::size_t colors = look.palette.size();
    // A multiple of the number of colours, so the cycle closes at the seam: 2 colours make 8
    // slices, 3 make 6. The palette must not be empty.
    const std::size_t count = colors * (colors > 2 ? 2 : 4);
    const float slice = 2 * PI / count;
    // Swirl can pass angles down to about -3.5. Two extra rounds keep the number positive for the
    // unsigned cast and, being a multiple of the palette size, leave the cycle in step.
    const auto next = static_cast<std::size_t>(std::round(angle / slice) + count * 2);
    return Over(look.Color(next - 1), look.Color(next), Offset(angle, slice) * Girth(point));
}

vec3 Plain(const Look& look, vec3) {
    return look.Color(0);
}

vec3 Dashes(const Look& look, vec3 point) {
    const vec2 place(Offset(Longitude(point), PI), Latitude(point));
    return Over(look.Color(0), look.Accent(), Stroke(place, {-0.85f, 0}, {0.85f, 0}, 0.13f));
}

vec3 Band(const Look& look, vec3 point) {
    const float height = abs(Latitude(point));
    return Over(look.Color(0), look.Accent(), std::max(0.26f - height, 0.035f - abs(height - 0.4f)));
}

vec3 Halves(const Look& look, vec3 point) {
    return Over(look.Color(0), look.Accent(), -point.y);
}

vec3 Stripes(const Look& look, vec3 point) {
    return Rings(look, Latitude(point), 0.56f, 0.28f);
}

vec3 Zigzag(const Look& look, vec3 point) {
    // Runs from -PI / 16 to PI / 16, with eight teeth round the ball. Girth flattens them towards
    // the poles, where they would crowd together.
    const float tooth = abs(Offset(Longitude(point), PI / 4)) - PI / 16;
    return Rings(look, Latitude(point) + tooth * 0.75f * Girth(point), 0.6f, 0.27f);
}

vec3 Waves(const Look& look, vec3 point) {
    return Rings(look, Latitude(point) + 0.11f * std::sin(5 * Longitude(point)) * Girth(point), 0.62f, 0.28f);
}

vec3 Checks(const Look& look, vec3 point) {
    constexpr float SIDE = PI / 7;
    const float across = std::sin(Longitude(point) * PI / SIDE) * Girth(point);
    const float along = std::sin(Latitude(point) * PI / SIDE);
    // The product's sign picks alternate squares, and the smaller sine tells how near the closest
    // side is. SIDE / PI undoes the stretch inside the sines, so the depth is a length again near
    // an edge.
    const float depth = std::copysign(std::min(abs(across), abs(along)), across * along) * SIDE / PI;
    return Over(look.Color(0), look.Accent(along > 0), depth);
}

vec3 Segments(const Look& look, vec3 point) {
    return Over(Slices(look, point, Longitude(point)), WHITE, 0.17f - Girth(point));
}

vec3 Swirl(const Look& look, vec3 point) {
    // Swapping y and z moves the poles of the slices to the front and the back, so the swirl turns
    // about +z.
    const vec3 facing{point.x, point.z, point.y};
    return Slices(look, facing, Longitude(facing) + 2.2f * Latitude(facing));
}

vec3 Seams(const Look& look, vec3 point) {
    const float distance = abs(Latitude(point) - 0.72f * std::cos(2 * Longitude(point)) * Girth(point) * 1.3f);
    const vec3 groove = Over(look.Color(0), look.Color(0) * 0.82f, 0.15f - distance);
    return Over(groove, look.Accent(), 0.1f - distance);
}

vec3 Panels(const Look& look, vec3 point) {
    const Cell cell = CellAt(THIRTY_TWO, point);
    const vec3 panel = cell.index < TWELVE.size() ? look.Accent(0) : look.Color(0);
    return Over(panel, look.Accent(1), 0.02f - cell.toBorder);
}

vec3 Dots(const Look& look, vec3 point) {
    const Cell cell = CellAt(THIRTY_TWO, point);
    return Over(look.Color(0), look.Accent(cell.index), Disc(cell.place, cell.index < TWELVE.size() ? 0.23f : 0.15f));
}

vec3 Spots(const Look& look, vec3 point) {
    // Noise at this scale changes several times faster than the point moves; the division brings
    // it back to roughly a length, which keeps the edge narrow.
    const vec3 spotted = Over(look.Color(0), look.Accent(0), (Noise(point * 4.6f) - 0.15f) / 4);
    return Over(spotted, look.Accent(1), (Noise(point * 7.0f + 9.0f) - 0.72f) / 6);
}

vec3 Marble(const Look& look, vec3 point) {
    const float grain = point.y * 4 + point.x * 2 + 2.2f * Noise(point * 3.0f) + 0.5f * Noise(point * 8.0f);
    const vec3 clouded = glm::mix(look.Color(0), look.Accent(0), 0.75f * glm::smoothstep(0.0f, 1.0f, std::sin(grain)));
    // Veins lie where the sine of the grain crosses zero, which is also where the clouds begin, so
    // they trace the clouds' edges.
    return Over(clouded, look.Accent(1), (0.2f - abs(Offset(grain, PI))) / 7);
}

vec3 Cracks(const Look& look, vec3 point) {
    const vec3 jitter{Noise(point * 5.0f), Noise(point * 5.0f + 3.0f), Noise(point * 5.0f + 7.0f)};
    const float distance = CellAt(TWENTY, glm::normalize(point + 0.12f * jitter)).toBorder;
    const vec3 warmed = glm::mix(look.Color(0), look.Accent(0), 0.45f * glm::smoothstep(-0.16f, 0.0f, -distance));
    return Over(Over(warmed, look.Accent(0), 0.045f - distance), look.Accent(1), 0.018f - distance);
}

vec3 Eye(const Look& look, vec3 point) {
    // The centre is raised to where y is 0.35 z. The sign of z is not tested, so a second eye lies
    // exactly opposite.
    const vec2 place(point.x, point.y - 0.35f * point.z);
    const float fibres = 0.88f + 0.12f * std::sin(18 * std::atan2(place.y, place.x));
    const vec3 rimmed = Over(look.Color(0), look.Accent(1), Disc(place, 0.62f));
    return Over(Over(rimmed, look.Accent(0) * fibres, Disc(place, 0.56f)), look.Accent(1), Disc(place, 0.28f));
}

vec3 Flames(const Look& look, vec3 point) {
    const float height = Latitude(point);
    const float angle = Longitude(point) + 0.13f * std::sin(6 * height);
    const float tongue = 1 - abs(std::sin(4 * angle));
    // The cosine term makes tongues of full and 0.6 height take turns, with tips at latitudes 0.9
    // and 0.5. After the division by 3, the inner flame's 0.15 puts it 0.45 lower.
    const float depth = (tongue * (0.8f + 0.2f * std::sin(4 * angle + PI / 2)) - height - 0.1f) / 3;
    return Over(Over(look.Color(0), look.Accent(0), depth), look.Accent(1), depth - 0.15f);
}

vec3 Scales(const Look& look, vec3 point) {
    constexpr float WIDTH = PI / 6;
    constexpr float RADIUS = WIDTH * 0.56f;
    const float height = PI / 2 - Latitude(point);
    vec3 color = look.Color(0);
    const int upper = static_cast<int>(height / (WIDTH / 2));
    // A scale's radius exceeds the distance between rows, so neighbouring rows overlap. The lower
    // row is painted first and the upper one covers it.
    for (int row = upper + 1; row >= upper; --row) {
        const vec2 place(Offset(Longitude(point) + row * WIDTH / 2, WIDTH), height - row * WIDTH / 2);
        const float depth = Disc(place, RADIUS);
        const vec3 scale = glm::mix(look.Color(0), look.Accent(1), 0.6f * glm::smoothstep(-0.2f, 0.0f, -place.y));
        color = Over(color, Over(look.Accent(0), scale, depth - 0.045f), depth);
    }
    return color;
}

/// The ground between twelve large stamps, with twenty small ones.
vec3 Speckled(const Look& look, vec3 point) {
    return Over(look.Color(0), look.Accent(1), Disc(CellAt(TWENTY, point).place, 0.06f));
}

vec3 Stars(const Look& look, vec3 point) {
    const vec3 ground = Over(look.Color(0), look.Accent(1), Star(CellAt(TWENTY, point).place, 0.14f));
    return Over(ground, look.Accent(0), Star(CellAt(TWELVE, point).place, 0.38f));
}

vec3 Hearts(const Look& look, vec3 point) {
    const vec2 place = CellAt(TWELVE, point).place;
    const vec2 half(abs(place.x), place.y);
    // The straight lower part, meeting in a point at y = -0.32. Its other two bounds end it inside
    // the round lobe, which the maximum below joins to it.
    const float tip = std::min((half.y + 0.32f - half.x) * 0.707f, std::min(0.1f - half.y, 0.232f - half.x - half.y));
    return Over(Speckled(look, point), look.Accent(), std::max(Disc(half - vec2(0.14f, 0.09f), 0.19f), tip));
}

vec3 Flowers(const Look& look, vec3 point) {
    const vec2 place = CellAt(TWELVE, point).place;
    const vec3 petals = Over(Speckled(look, point), look.Accent(0), Disc(Folded(place, 5) - vec2(0, 0.23f), 0.145f));
    return Over(petals, look.Accent(1), Disc(place, 0.12f));
}

vec3 Flakes(const Look& look, vec3 point) {
    const vec2 arm = Folded(CellAt(TWELVE, point).place, 6);
    const float depth =
        std::max(Stroke(arm, {0, 0}, {0, 0.36f}, 0.032f), Stroke(arm, {0, 0.2f}, {0.09f, 0.29f}, 0.028f));
    return Over(Speckled(look, point), look.Accent(), depth);
}

const std::map<std::string, BallPrint> PRINTS{
    {"band", Band},       {"checks", Checks}, {"cracks", Cracks}, {"dashes", Dashes},     {"dots", Dots},
    {"eye", Eye},         {"flakes", Flakes}, {"flames", Flames}, {"flowers", Flowers},   {"halves", Halves},
    {"hearts", Hearts},   {"marble", Marble}, {"panels", Panels}, {"plain", Plain},       {"scales", Scales},
    {"seams", Seams},     {"spots", Spots},   {"stars", Stars},   {"segments", Segments}, {"swirl", Swirl},
    {"stripes", Stripes}, {"waves", Waves},   {"zigzag", Zigzag},
};

}  // namespace

BallPrint PrintOf(const Look& look) {
    const auto found = PRINTS.find(look.pattern);
    if (found == PRINTS.end()) {
        // Fail has to leave this function by throwing, as the line after it reads the entry that
        // was not found.
        look.Fail(fmt::format("there is no print \"{}\"", look.pattern));
    }
    return found->second;
}

vec3 Dimpled(vec3 color, vec3 point) {
    constexpr float SPACING = PI / 10;
    const vec3 hollow{0.85f, 0.85f, 0.9f};
    const float row = std::round(Latitude(point) / SPACING);
    // Fits a whole number of dimples into each row: 20 at the equator, 12 in the third row from
    // it. At a pole the count would round to 0, so it is held at 1.
    const float step = 2 * PI / std::max(1.0f, std::round(2 * PI * std::cos(row * SPACING) / SPACING));
    const vec2 place(Offset(Longitude(point) + row * step / 2, step) * Girth(point), Latitude(point) - row * SPACING);
    // A step of a full turn marks the polar row, whose single dimple is measured from the pole
    // itself.
    const float depth = step > PI ? 0.1f - Girth(point) : Disc(place, 0.1f);
    // The added light matters for dark balls: white dims to 0.85, while black, which cannot get
    // darker, rises to 0.05 and still shows its dimples.
    return Over(color, color * hollow + 0.05f * (1.0f - color), depth);
}

}  // namespace vantorel
