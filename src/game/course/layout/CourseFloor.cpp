/*
 * Builds the floor in steps that each need the one before. Lanes are split into level runs, which
 * join the greens in terraces keyed by height, and sloping runs, which become ramps. Cuts, islands
 * and ponds then change the united terraces, the hole is placed on what is left, and the triangles
 * go into the turf, the pond beds and the map. Outlines, bounds and the headroom check come last,
 * as they work from the finished floor. Within and Under later pick out the parts of the surface
 * that an area covers.
 */
#include "game/course/layout/CourseFloor.h"

#include <ranges>

#include "game/course/layout/FloorOutlines.h"

namespace vantorel {
namespace {

constexpr int BANKED_COLUMNS = 4;
constexpr float BANK_FADE_LENGTH = 7;
constexpr float BEND_BLUR_LENGTH = 4;
constexpr float FULLY_BANKED_RADIUS = 7;
constexpr float POND_BANK_WIDTH = 1.3f;
constexpr float POND_BANK_SLACK = 0.05f;
constexpr float CUP_CLEARANCE = 1;
constexpr float HEADROOM = 1.45f;
constexpr int END_CAP_STEPS = 20;

Region EndCap(const CrossSection& section, float outward) {
    Outline outline;
    for (int step = 0; step <= END_CAP_STEPS; ++step) {
        const float angle = PI * static_cast<float>(step) / END_CAP_STEPS;
        outline.push_back(section.Across(std::cos(angle)) +
                          section.direction * (outward * std::sin(angle) * section.width / 2));
    }
    // Set back behind the section, by 0.05 for a lane 5 wide, so that the cap overlaps the lane's
    // strip instead of only touching it when the two are united.
    outline.push_back(section.at - section.direction * (outward * section.width / 100));
    return Region(outline);
}

/// From -1 to 1: how hard a ramp turns right about one of its sections, fading out toward its mouths.
float Lean(std::span<const CrossSection> sections, const CrossSection& here) {
    float sum = 0;
    float weights = 0;
    for (const CrossSection& section : sections) {
        // The weight is 1 at the section itself and 0 from 4 units away. As `here` is one of the
        // sections, the weights add up to at least 1 and the division below is sound.
        const float weight = Clamp01(1 - std::abs(section.along - here.along) / BEND_BLUR_LENGTH);
        sum += weight * std::clamp(section.curvature * FULLY_BANKED_RADIUS, -1.0f, 1.0f);
        weights += weight;
    }
    // The lean is 0 at both mouths, where the ramp has to meet level terraces, and is complete
    // only 7 units in. Halfway along a ramp 10 long it reaches about 0.8 of its strength.
    const float fromMouth = std::min(here.along - sections.front().along, sections.back().along - here.along);
    return sum / weights * glm::smoothstep(0.0f, BANK_FADE_LENGTH, fromMouth);
}

/// Only the outer side is raised, so that the inner edge keeps falling and no ball is trapped.
std::vector<Vec3> RampRow(const CrossSection& section, float bankDegrees, int columns) {
    std::vector<Vec3> row;
    for (int column = 0; column <= columns; ++column) {
        const float share = static_cast<float>(column) / static_cast<float>(columns);
        const float outward = bankDegrees > 0 ? 1 - share : share;
        // The square makes the rise start gently. At 10 degrees and a width of 5 the outer edge is
        // lifted by 0.88, the middle by 0.22 and the inner edge not at all.
        const float lift = std::tan(glm::radians(std::abs(bankDegrees))) * section.width * outward * outward;
        row.push_back(Raised(Region::Snapped(section.Across(2 * share - 1)), section.height + lift));
    }
    return row;
}

std::vector<Facet> PondFacets(const CourseFloor::Terrace& terrace, float height) {
    const Region bed = terrace.ponds.Grown(-POND_BANK_WIDTH);
    std::vector<Facet> facets = ((terrace.ponds - bed) & terrace.region).Facets(height);
    for (Facet& facet : facets) {
        for (Vec3& corner : facet) {
            // Measured from the pond's own rim, not the floor's edge, so a pond that runs off the
            // floor keeps its depth there. A corner 0.05 in is still at floor height, one 0.65 in
            // sinks by 0.225 and one 1.25 in by the full 0.45.
            const float inward = terrace.ponds.DistanceToEdge(Plan(corner));
            corner.y -=
                CourseFloor::POND_DEPTH * InverseLerp(POND_BANK_SLACK, POND_BANK_WIDTH - POND_BANK_SLACK, inward);
        }
    }
    std::ranges::copy((bed & terrace.region).Facets(height - CourseFloor::POND_DEPTH), std::back_inserter(facets));
    return facets;
}

}  // namespace

CourseFloor::CourseFloor(const CourseDesign& design) {
    for (const LaneDesign& lane : design.lanes) {
        AddLane(lane);
    }
    for (const AreaDesign& green : design.greens) {
        AddLevel(green.height.value_or(0), green.Shape());
    }
    // Needs all lanes and greens in place: floor added afterwards would fill the cuts again.
    Carve(design);
    Cover(design.hole);
    outlines = TraceOutlines(*this);
    for (const Vec3& point : outlines | std::views::join) {
        bounds.Add(point);
    }
    CheckHeadroom(design.tee.where);
}

void CourseFloor::AddLane(const LaneDesign& lane) {
    const CenterLine line = lane.Line(lane.width);
    const std::span<const CrossSection> sections = line.Sections();
    const auto isLevel = [&](std::size_t step) { return sections[step].height == sections[step + 1].height; };
    const std::size_t steps = sections.size() - 1;
    // Groups neighbouring steps that are alike. Heights 0 0 1 2 2 give a level run of sections 0
    // to 1, a ramp of 1 to 3 and a level run of 3 to 4; runs share the section where they meet.
    for (std::size_t first = 0, last = 0; first < steps; first = last) {
        while (last < steps && isLevel(last) == isLevel(first)) {
            ++last;
        }
        const std::span<const CrossSection> run = sections.subspan(first, last - first + 1);
        if (isLevel(first)) {
            AddLevel(run.front().height, Region(StripOutline(run)));
        } else {
            AddRamp(run, lane);
        }
    }
    // A cap is flat, so a lane that starts or ends on a slope gets none.
    if (lane.start == LaneDesign::End::Round && isLevel(0)) {
        AddLevel(sections.front().height, EndCap(sections.front(), -1));
    }
    if (lane.end == LaneDesign::End::Round && isLevel(steps - 1)) {
        AddLevel(sections.back().height, EndCap(sections.back(), 1));
    }
}

void CourseFloor::AddLevel(float height, const Region& region) {
    // The height is an exact key: floors that differ by the slightest amount stay separate
    // terraces.
    terraces[height].region = terraces[height].region + region;
}

void CourseFloor::AddRamp(std::span<const CrossSection> sections, const LaneDesign& lane) {
    Ramp& ramp = ramps.emplace_back();
    ramp.where = lane.where;
    // Without a bank a row is straight and its two ends are enough; the curve of a banked row
    // needs points between.
    const int columns = lane.bank == 0 ? 1 : BANKED_COLUMNS;
    for (const CrossSection& section : sections) {
        ramp.rows.push_back(RampRow(section, lane.bank * Lean(sections, section), columns));
    }
    for (std::size_t row = 1; row < ramp.rows.size(); ++row) {
        const std::vector<Vec3>& near = ramp.rows[row - 1];
        const std::vector<Vec3>& far = ramp.rows[row];
        for (int column = 0; column < columns; ++column) {
            ramp.facets.push_back({near[column], far[column], far[column + 1]});
            ramp.facets.push_back({near[column], far[column + 1], near[column + 1]});
        }
    }
}

void CourseFloor::Carve(const CourseDesign& design) {
    const auto carve = [this](const AreaDesign& area, const auto& change) {
        const Region shape = area.Shape();
        bool hasMetFloor = false;
        for (auto& [height, terrace] : terraces) {
            // Ramps are not looked at, so an area that lies only on slopes fails. So does an
            // island or a pond wholly within a cut, as the cuts have been taken out by then.
            if (area.Reaches(height) && !(terrace.region & shape).IsEmpty()) {
                change(terrace, shape);
                hasMetFloor = true;
            }
        }
        if (!hasMetFloor) {
            area.where.Fail("there is no level floor here");
        }
    };
    const auto remove = [](Terrace& terrace, const Region& shape) { terrace.region = terrace.region - shape; };
    for (const AreaDesign& cut : design.cuts) {
        carve(cut, remove);
    }
    for (AreaDesign island : design.islands) {
        // Unlike a cut, an island without a height does not reach through all floors, but only
        // those less than 0.75 from 0.
        island.height = island.height.value_or(0);
        carve(island, remove);
    }
    for (const PatchDesign& patch : design.patches | std::views::filter(&PatchDesign::IsSunken)) {
        carve(patch, [](Terrace& terrace, const Region& shape) { terrace.ponds = terrace.ponds + shape; });
    }
}

void CourseFloor::Cover(const CourseDesign::Spot& cup) {
    const auto holds = [&cup](const auto& entry) {
        const Region dry = entry.second.region - entry.second.ponds;
        return cup.at.height.value_or(entry.first) == entry.first && dry.Contains(cup.at.at) &&
               dry.DistanceToEdge(cup.at.at) >= CUP_CLEARANCE;
    };
    // Searches from the top, so of two terraces that could hold the cup the higher one wins,
    // unless the hole names its height, which must then match exactly.
    const auto holder = std::find_if(terraces.rbegin(), terraces.rend(), holds);
    if (holder == terraces.rend()) {
        cup.where.Fail("the hole needs level, dry floor all round it");
    }
    hole = Raised(cup.at.at, holder->first);

    const Region opening(CircleOutline(cup.at.at, CUP_RADIUS, CUP_SIDES));
    for (const auto& [height, terrace] : terraces) {
        const Region dry = terrace.region - terrace.ponds - (height == hole.y ? opening : Region());
        std::ranges::copy(dry.Facets(height), std::back_inserter(turf));
        std::ranges::copy(PondFacets(terrace, height), std::back_inserter(pondBeds));
    }
    for (const Ramp& ramp : ramps) {
        std::ranges::copy(ramp.facets, std::back_inserter(turf));
    }
    // The lid over the cup goes into the map but not into the turf: the ball finds an opening,
    // while a height can still be looked up there.
    for (const std::vector<Facet>& facets : {turf, pondBeds, opening.Facets(hole.y)}) {
        std::ranges::for_each(facets, std::bind_front(&FloorMap::Add, &map));
    }
}

void CourseFloor::CheckHeadroom(const SourceLine& where) const {
    const auto check = [this](const Facet& facet, const SourceLine& line) {
        // The middle of a triangle keeps clear of the edges that it shares with its neighbours.
        // Floors at 0 and 1.4 fail there, and floors at 0 and 2 pass.
        const Vec2 middle = Plan(facet[0] + facet[1] + facet[2]) / 3.0f;
        const std::vector<float> heights = map.HeightsAt(middle);
        if (std::ranges::adjacent_find(heights, [](float low, float high) { return high - low < HEADROOM; }) !=
            heights.end()) {
            line.Fail(fmt::format("two floors overlap at {:.1f} {:.1f} with no room between", middle.x, middle.y));
        }
    };
    for (const Ramp& ramp : ramps) {
        for (const Facet& facet : ramp.facets) {
            check(facet, ramp.where);
        }
    }
    // Terraces remember no line, so their overlaps are reported at the given one. The turf holds
    // the ramps too, which is why they are checked first, with their own lines.
    for (const Facet& facet : turf) {
        check(facet, where);
    }
}

std::vector<Facet> CourseFloor::Under(const AreaDesign& area) const {
    std::vector<Facet> facets;
    for (const Region& piece : area.Pieces()) {
        std::ranges::copy(Within(piece, area), std::back_inserter(facets));
    }
    return facets;
}

std::vector<Facet> CourseFloor::Within(const Region& region, const AreaDesign& area) const {
    std::vector<Facet> facets;
    const Region cup(CircleOutline(Plan(hole), CUP_RADIUS, CUP_SIDES));
    for (const auto& [height, terrace] : terraces) {
        if (area.Reaches(height)) {
            std::ranges::copy(((terrace.region & region) - cup).Facets(height), std::back_inserter(facets));
        }
    }
    for (const Ramp& ramp : ramps) {
        // Tested triangle by triangle after clipping, so an area of height 0 covers only the lower
        // part of a ramp that climbs to 2.
        std::ranges::copy_if(region.Clip(ramp.facets), std::back_inserter(facets),
                             [&area](const Facet& facet) { return area.Reaches(facet[0].y); });
    }
    return facets;
}

}  // namespace vantorel
