/*
 * Computes rolling distances to the hole over a grid of spots, several to a cell where floors lie
 * above each other. Construction goes in a fixed order: spots with their ground, extra cost for
 * shunned branches, links, and last a flood outwards from the hole that gives each spot its
 * distance and its next spot. Lookups then find the nearest spot and read its distance or follow
 * the chain, without touching the course again.
 */
#include "golfer/DistanceField.h"

#include <queue>

#include "engine/physics/Physics.h"
#include "game/course/elements/RiverController.h"

namespace vantorel {
namespace {

/// Less than a rail is wide, so that no two neighbours have one between them unnoticed.
constexpr float CELL_SIDE = 0.5f;
// Limits the height between neighbouring spots, and also how far above or below a spot a looked-up
// position may be.
constexpr float HIGHEST_STEP = 0.6f;

// How many units of turf one unit counts as.
constexpr float SLOW_GROUND = 2.5f;
constexpr float WATER = 5;
// Takes the place of the spot's own slowness and does not multiply it.
constexpr float UPSTREAM = 20;
constexpr float UPHILL_PER_HEIGHT = 3;
// Multiplies the slowness already there: shunned sand counts 2.5 * 4 = 10 times its length.
constexpr float SHUNNED = 4;

/// In units. Floor this near the route belongs to it, also where a branch sets out.
constexpr float ROUTE_HALF_WIDTH = 4;

/// A link counts as a fixed length, for the trouble of hitting it, and a share of its own.
constexpr float LINK_LENGTH = 7;
// A link of 10 units costs 7 + 10 * 0.4 = 11, so on level turf a link pays only from about 12
// units on.
constexpr float LINK_SHARE = 0.4f;

// Measures to the way's points, not to the lines between them. An empty way is infinitely far.
float DistanceTo(const Route& way, Vec3 position) {
    float least = std::numeric_limits<float>::infinity();
    for (const RoutePoint& point : way) {
        least = std::min(least, glm::distance(point.position, position));
    }
    return least;
}

bool IsBlocked(Vec3 from, Vec3 to) {
    const std::optional<RayHit> hit = Physics::I->Raycast(from, to - from, glm::distance(from, to));
    return hit && !hit->collider->moving;
}

}  // namespace

// The extra cell in each direction takes in the far edge: 10 units make 10 / 0.5 + 1 = 21 cells.
// `corner` must stay declared before `cells`, which is computed from it.
DistanceField::DistanceField(const CoursePlan& plan, const CourseSurvey& survey, float ballRadius, bool shunsBranches)
    : corner(Plan(plan.bounds.min)), cells(glm::ivec2((Plan(plan.bounds.max) - corner) / CELL_SIDE) + 1) {
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            firstSpots.push_back(static_cast<int>(spots.size()));
            const Vec2 middle = corner + (Vec2(column, row) + 0.5f) * CELL_SIDE;
            for (const float height : plan.floor.HeightsAt(middle)) {
                AddSpot(Raised(middle, height + ballRadius), survey, ballRadius);
            }
        }
    }
    // Closes the last cell, so that each cell's spots run from its own entry to the next one. Two
    // floors in the first cell and none in the second give 0, 2, 2.
    firstSpots.push_back(static_cast<int>(spots.size()));

    // When branches are shunned their links are left out as well, not just made dearer.
    std::vector<Route> ways = shunsBranches ? std::vector<Route>() : plan.branches;
    ways.push_back(plan.route);
    if (shunsBranches) {
        Shun(plan);
    }
    const std::vector<Link> links = FindLinks(ways, ballRadius);
    // With no spot near the hole nothing is flooded, and all distances stay infinite.
    if (const int hole = Anchor(plan.hole + UP * ballRadius); hole != NO_SPOT) {
        Flood(hole, links);
    }
}

template <class Visit>
void DistanceField::ForEachSpotNear(Vec3 position, Visit visit) const {
    // Rounds down, not towards zero: a position just outside the lower edge is in cell -1, not 0,
    // and still finds the spots along the edge.
    const glm::ivec2 cell = glm::floor((Plan(position) - corner) / CELL_SIDE);
    const glm::ivec2 first = glm::max(cell - 1, 0);
    const glm::ivec2 last = glm::min(cell + 1, cells - 1);
    // The test on x matters for positions well off the grid's side, where the clamped range is
    // empty and the indices below would be read from the wrong row.
    for (int row = first.y; row <= last.y && first.x <= last.x; ++row) {
        // Neighbouring columns lie next to each other in `spots`, so one run covers up to three
        // cells.
        for (int index = firstSpots[row * cells.x + first.x]; index < firstSpots[row * cells.x + last.x + 1]; ++index) {
            if (std::abs(spots[index].position.y - position.y) < HIGHEST_STEP) {
                visit(index);
            }
        }
    }
}

void DistanceField::AddSpot(Vec3 position, const CourseSurvey& survey, float ballRadius) {
    Spot& spot = spots.emplace_back(Spot{position});
    for (const Volume& volume : survey.volumes) {
        if (!volume.Touches(position, ballRadius)) {
            continue;
        }
        if (volume.Is<SandController>() || volume.Is<ChemicalController>()) {
            spot.slowness = SLOW_GROUND;
        } else if (volume.Is<WaterController>()) {
            spot.slowness = WATER;
        } else if (volume.Is<RiverController>()) {
            spot.flow = std::get<const RiverController*>(volume.element)->FlowAt(position);
        }
    }
}

void DistanceField::Shun(const CoursePlan& plan) {
    for (Spot& spot : spots) {
        const float offRoute = DistanceTo(plan.route, spot.position);
        const auto isNearer = [&](const Route& branch) { return DistanceTo(branch, spot.position) < offRoute; };
        // Floor 6 units off the route and 3 from a branch is shunned; at 3 units off the route it
        // is not, however near the branch.
        if (offRoute > ROUTE_HALF_WIDTH && std::ranges::any_of(plan.branches, isNearer)) {
            spot.slowness *= SHUNNED;
        }
    }
}

/// Moves the nearest spot on to a place that must be aimed at exactly.
int DistanceField::Anchor(Vec3 position) {
    const int index = NearestSpot(position);
    if (index != NO_SPOT) {
        spots[index].position = position;
    }
    return index;
}

std::vector<DistanceField::Link> DistanceField::FindLinks(std::span<const Route> ways, float ballRadius) {
    std::vector<Link> links;
    for (const Route& way : ways) {
        for (std::size_t index = 1; index < way.size(); ++index) {
            // The flag on a point concerns the stretch from it to the next. The link's start is
            // moved to the exact place, while its end is just the spot nearest to it.
            if (way[index - 1].isLink) {
                links.push_back({Anchor(way[index - 1].position + UP * ballRadius),
                                 NearestSpot(way[index].position + UP * ballRadius)});
            }
        }
    }
    // A link without an end may stay, since the flood never reaches NO_SPOT.
    std::erase_if(links, [](const Link& link) { return link.from == NO_SPOT; });
    return links;
}

// Dijkstra's algorithm, run backwards from the hole, so costs are those of rolling from the new
// spot towards the settled one.
void DistanceField::Flood(int hole, const std::vector<Link>& links) {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto reach = [&](int index, float distance, int next) {
        // Compares distances first, so a ray is cast only for an improvement. The hole and the
        // starts of links have no next spot and need no free line.
        if (distance < spots[index].distance &&
            (next == NO_SPOT || !IsBlocked(spots[index].position, spots[next].position))) {
            spots[index].distance = distance;
            spots[index].next = next;
            open.emplace(distance, index);
        }
    };
    reach(hole, 0, NO_SPOT);
    while (!open.empty()) {
        const Entry nearest = open.top();
        open.pop();
        const Spot& goal = spots[nearest.second];
        // A spot that was improved is queued again and its older entry stays behind; this drops
        // that entry.
        if (nearest.first > goal.distance) {
            continue;
        }
        ForEachSpotNear(goal.position, [&](int index) {
            const Spot& spot = spots[index];
            const Vec3 move = goal.position - spot.position;
            // Outside rivers the flow is zero, so the product is 0 and the spot's own slowness
            // counts.
            const float slowness = glm::dot(move, spot.flow) < 0 ? UPSTREAM : spot.slowness;
            // Only climbing costs extra. Half a unit of level sand costs 0.5 * 2.5 = 1.25; a rise
            // of 0.3 would add 0.3 * 3 = 0.9.
            const float length = glm::length(move) * slowness + std::max(move.y, 0.0f) * UPHILL_PER_HEIGHT;
            reach(index, goal.distance + length, nearest.second);
        });
        for (const Link& link : links) {
            if (link.to == nearest.second) {
                const float length = glm::distance(spots[link.from].position, goal.position);
                reach(link.from, goal.distance + LINK_LENGTH + length * LINK_SHARE, NO_SPOT);
            }
        }
    }
}

int DistanceField::NearestSpot(Vec3 position) const {
    int nearest = NO_SPOT;
    const auto gap = [&](int index) { return glm::distance(spots[index].position, position); };
    ForEachSpotNear(position, [&](int index) {
        if (nearest == NO_SPOT || gap(index) < gap(nearest)) {
            nearest = index;
        }
    });
    return nearest;
}

std::optional<float> DistanceField::DistanceAt(Vec3 position) const {
    const int index = NearestSpot(position);
    // An infinite distance marks a spot that the flood could not reach, for instance one walled
    // in.
    if (index == NO_SPOT || std::isinf(spots[index].distance)) {
        return std::nullopt;
    }
    return spots[index].distance;
}

std::vector<Vec3> DistanceField::WayFrom(Vec3 position, float length) const {
    std::vector<Vec3> way;
    // The chain ends by itself at the hole or a link, as each next spot was settled before the one
    // that points to it.
    for (int index = NearestSpot(position); index != NO_SPOT && length > 0; index = spots[index].next) {
        length -= glm::distance(way.empty() ? position : way.back(), spots[index].position);
        way.push_back(spots[index].position);
    }
    return way;
}

}  // namespace vantorel
