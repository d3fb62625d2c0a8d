#include "game/course/layout/SlabCover.h"

#include "engine/render/world/Outline.h"
#include "game/course/layout/CoursePlan.h"
#include "game/course/layout/Region.h"

namespace vantorel {
namespace {

/// Short of the slab's side under a solid rail, which follows the edge a little more loosely than the run does.
constexpr float STRIP_WIDTH = CoursePlan::SLAB_WIDTH - 0.06f;

/// Beyond the cup's edge, where the turf's opening is drawn with fewer corners than the circle has.
constexpr float CUP_LEEWAY = 0.05f;

void AddStrip(std::vector<Facet>& tops, const RailRun& run) {
    for (std::size_t index = 0; index + 1 < run.path.size(); ++index) {
        const Vec3& from = run.path[index];
        const Vec3& to = run.path[index + 1];
        const Vec3 fromOut = from + run.Outward(index) * STRIP_WIDTH;
        const Vec3 toOut = to + run.Outward(index + 1) * STRIP_WIDTH;
        tops.push_back({from, toOut, to});
        tops.push_back({from, fromOut, toOut});
    }
}

}  // namespace

FloorCover SlabCover(const CourseFloor& floor, const std::vector<RailRun>& runs) {
    std::vector<Facet> tops = floor.turf;
    tops.insert(tops.end(), floor.pondBeds.begin(), floor.pondBeds.end());
    for (const RailRun& run : runs) {
        if (run.kind == RailKind::Solid) {
            AddStrip(tops, run);
        }
    }
    const Region cup(CircleOutline(Plan(floor.hole), CourseFloor::CUP_RADIUS + CUP_LEEWAY, CourseFloor::CUP_SIDES));
    return FloorCover::Of(tops, cup.Facets(floor.hole.y), CoursePlan::SLAB_DEPTH);
}

}  // namespace vantorel
