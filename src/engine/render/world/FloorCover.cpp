#include "engine/render/world/FloorCover.h"

#include <limits>

namespace vantorel {
namespace {

constexpr float CELL_SIDE = 0.5f;

/// The slab is looked at in each cell at the corners and the middles of its sides, and a step beyond them all round,
/// so that a cell is full only well inside the slab.
constexpr float SAMPLE_SPACING = CELL_SIDE / 2;
constexpr int SAMPLES_ACROSS = 5;

/// Two tops meet where they give heights this close at one point; further apart, one lies over the other.
constexpr float ONE_SHEET = 0.05f;

/// Over a cell's samples, which lie a unit across: about the rise of a steep ramp.
constexpr float STEEPEST_RISE = 0.4f;
constexpr float ON_EDGE = 1e-4f;

/// Between the heights of the tops and those that a line of sight is taken to cross.
constexpr float LEEWAY = 0.01f;

/// Nearer than this to the tops, the eye's near plane might cut away the slab in front of it.
constexpr float NEAREST_EYE = 1;

/// How many times the heights of the tops in the way may turn out other than they were taken to be.
constexpr int ROUNDS = 3;

/// Beyond this many cells, a test costs more than drawing the triangle would.
constexpr int MOST_CELLS = 1024;

constexpr float NONE_YET = std::numeric_limits<float>::max();
constexpr FloorCover::Span NOWHERE{NONE_YET, -NONE_YET};

FloorCover::Span Joined(FloorCover::Span span, FloorCover::Span other) {
    return {std::min(span.lowest, other.lowest), std::max(span.highest, other.highest)};
}

/// Positive where `point` lies to the left of the way from `from` to `to`, seen from above.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 way = to - from;
    const Vec2 off = point - from;
    return way.x * off.y - way.y * off.x;
}

/// A rectangle that holds the points added to it.
struct Extent {
    void Add(Vec2 point) {
        area.min = glm::min(area.min, point);
        area.max = glm::max(area.max, point);
    }

    Rect area{Vec2(NONE_YET), Vec2(-NONE_YET)};
};

/// The slab at each point of a lattice.
class Samples {
public:
    Samples(Vec2 origin, glm::ivec2 count) : origin(origin), count(count), points(count.x * count.y) {}

    /// Calls `reach` with the height of the triangle at each point that it covers.
    template <class Reach>
    void Add(const FloorCover::Triangle& triangle, Reach reach) {
        const std::array corners{Plan(triangle[0]), Plan(triangle[1]), Plan(triangle[2])};
        const float area = Side(corners[0], corners[1], corners[2]);
        if (std::abs(area) < ON_EDGE) {
            return;
        }
        Extent extent;
        for (const Vec2& corner : corners) {
            extent.Add(corner);
        }
        const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil((extent.area.min - origin) / SAMPLE_SPACING)), 0);
        const glm::ivec2 last =
            glm::min(glm::ivec2(glm::floor((extent.area.max - origin) / SAMPLE_SPACING)), count - 1);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                const Vec2 point = origin + Vec2(column, row) * SAMPLE_SPACING;
                // Shares of the corners opposite each side.
                const Vec3 shares = Vec3(Side(corners[1], corners[2], point), Side(corners[2], corners[0], point),
                                         Side(corners[0], corners[1], point)) /
                                    area;
                if (glm::all(glm::greaterThanEqual(shares, Vec3(-ON_EDGE)))) {
                    reach(points[row * count.x + column],
                          glm::dot(shares, Vec3(triangle[0].y, triangle[1].y, triangle[2].y)));
                }
            }
        }
    }

    void AddTop(const FloorCover::Triangle& triangle) {
        Add(triangle, [](Point& point, float height) { point.tops = Joined(point.tops, {height, height}); });
    }

    void AddOpening(const FloorCover::Triangle& triangle) {
        Add(triangle, [](Point& point, float /*height*/) { point.isOpen = true; });
    }

    /// The cell whose samples begin at `first`.
    FloorCover::Cell CellFrom(glm::ivec2 first) const {
        FloorCover::Cell cell{.tops = NOWHERE, .isFull = true, .isWalled = true};
        for (int row = first.y; row < first.y + SAMPLES_ACROSS; ++row) {
            for (int column = first.x; column < first.x + SAMPLES_ACROSS; ++column) {
                const Point& point = points[row * count.x + column];
                cell.tops = Joined(cell.tops, point.tops);
                cell.isFull = cell.isFull && !point.tops.IsEmpty();
                cell.isWalled = cell.isWalled && !point.isOpen && !(point.tops.highest - point.tops.lowest > ONE_SHEET);
            }
        }
        cell.isWalled = cell.isWalled && !(cell.tops.highest - cell.tops.lowest > STEEPEST_RISE);
        cell.isFull = cell.isFull && cell.isWalled;
        return cell;
    }

private:
    struct Point {
        FloorCover::Span tops = NOWHERE;
        bool isOpen = false;
    };

    Vec2 origin;
    glm::ivec2 count;
    std::vector<Point> points;
};

}  // namespace

FloorCover FloorCover::Of(std::span<const Triangle> tops, std::span<const Triangle> openings, float depth) {
    if (tops.empty()) {
        return {Vec2(0), glm::ivec2(0), {}, depth};
    }
    Extent extent;
    for (const Triangle& triangle : tops) {
        for (const Vec3& point : triangle) {
            extent.Add(Plan(point));
        }
    }
    const Vec2 corner = glm::floor(extent.area.min / CELL_SIDE) * CELL_SIDE;
    const glm::ivec2 cellCount = glm::ivec2(glm::ceil((extent.area.max - corner) / CELL_SIDE));
    // A cell's samples begin a step before its corner, so the lattice has one more all round than the cells need.
    Samples samples(corner - SAMPLE_SPACING, 2 * cellCount + 3);
    for (const Triangle& triangle : tops) {
        samples.AddTop(triangle);
    }
    for (const Triangle& triangle : openings) {
        samples.AddOpening(triangle);
    }
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(cellCount.x) * cellCount.y);
    for (int row = 0; row < cellCount.y; ++row) {
        for (int column = 0; column < cellCount.x; ++column) {
            cells.push_back(samples.CellFrom(2 * glm::ivec2(column, row)));
        }
    }
    return {corner, cellCount, std::move(cells), depth};
}

FloorCover::FloorCover(Vec2 corner, glm::ivec2 cellCount, std::vector<Cell> cells, float depth)
    : corner(corner), cellCount(cellCount), cells(std::move(cells)), depth(depth) {}

glm::ivec2 FloorCover::CellAt(Vec2 point) const {
    return glm::floor((point - corner) / CELL_SIDE);
}

template <class Visit>
bool FloorCover::VisitCells(const Rect& area, Visit visit) const {
    const Vec2 size = glm::floor((area.max - corner) / CELL_SIDE) - glm::floor((area.min - corner) / CELL_SIDE) + 1.0f;
    if (!(size.x * size.y <= MOST_CELLS)) {
        return false;
    }
    const glm::ivec2 first = CellAt(area.min);
    const glm::ivec2 last = CellAt(area.max);
    static const Cell OUTSIDE{.tops = NOWHERE, .isFull = false, .isWalled = true};
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const bool isInside = row >= 0 && column >= 0 && row < cellCount.y && column < cellCount.x;
            if (!visit(glm::ivec2(column, row), isInside ? cells[row * cellCount.x + column] : OUTSIDE)) {
                return false;
            }
        }
    }
    return true;
}

FloorCover::Span FloorCover::Near(const Rect& area) const {
    Span near = NOWHERE;
    const bool isSmall = VisitCells(area, [&near](glm::ivec2 /*at*/, const Cell& cell) {
        near = Joined(near, cell.tops);
        return true;
    });
    return isSmall ? near : Span();
}

bool FloorCover::Hides(const Triangle& triangle, Span near, Vec3 eye) const {
    // The heights that the tests below take the tops to have: those near the triangle at first, and then those of the
    // cells that they looked at too, which on a ramp may be higher or lower.
    Span assumed = near;
    for (int round = 0; round < ROUNDS && !near.IsEmpty(); ++round) {
        const std::optional<Span> met = TopsMet(triangle, assumed, eye);
        if (!met || met->IsEmpty()) {
            return false;
        }
        if (met->lowest >= assumed.lowest && met->highest <= assumed.highest) {
            return true;
        }
        assumed = Joined(assumed, *met);
    }
    return false;
}

std::optional<FloorCover::Span> FloorCover::TopsMet(const Triangle& triangle, Span assumed, Vec3 eye) const {
    const float low = assumed.lowest - LEEWAY;
    const float high = assumed.highest + LEEWAY;
    // Within the slab wherever the tops lie between `low` and `high`, and above the triangle.
    const float inside = std::max({high - depth, triangle[0].y, triangle[1].y, triangle[2].y}) + LEEWAY;
    if (inside >= low || eye.y < high + NEAREST_EYE) {
        return std::nullopt;
    }
    // Where the lines of sight to the triangle are inside the slab, and where they are about to rise above it.
    Extent entered;
    Extent passed;
    for (const Vec3& point : triangle) {
        const auto crossing = [&](float height) {
            return LerpUnclamped(Plan(eye), Plan(point), (eye.y - height) / (eye.y - point.y));
        };
        entered.Add(crossing(inside));
        passed.Add(crossing(inside));
        passed.Add(crossing(high));
    }
    const glm::ivec2 firstEntered = CellAt(entered.area.min);
    const glm::ivec2 lastEntered = CellAt(entered.area.max);
    // Each line is inside the slab where it is at `inside`. From there to the eye it rises, and the walls' feet all lie
    // below `inside`, so it leaves the slab through a top or a wall on its way to `high`, where it is above every top:
    // as long as none of the tops in its way lies higher or lower than was assumed and nothing there is open.
    Span met = NOWHERE;
    const bool isWalled = VisitCells(passed.area, [&](glm::ivec2 at, const Cell& cell) {
        const bool isEntered =
            glm::all(glm::greaterThanEqual(at, firstEntered)) && glm::all(glm::lessThanEqual(at, lastEntered));
        met = Joined(met, cell.tops);
        return cell.isWalled && (!isEntered || cell.isFull);
    });
    return isWalled ? std::optional(met) : std::nullopt;
}

}  // namespace vantorel
