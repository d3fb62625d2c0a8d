/*
 * Reads a world's palette and rail shape from its template, then derives the look of a single
 * course by copying that and swapping in another pair of rail colours as the seed decides.
 */
#include "game/course/layout/CourseStyle.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(CourseStyle);

void CourseStyle::Describe(Fields& fields) {
    fields.Require("turf", look.turf);
    fields.Require("turfStripe", look.turfStripe);
    fields.Require("pondBed", look.pondBed);
    fields.Require("islandTop", look.islandTop);
    fields.Require("slab", look.slab);
    fields.Require("wood", look.wood);
    fields.Require("rail", look.rail);
    fields.Require("railStripe", look.railStripe);
    fields.Add("railBlockLength", look.railBlockLength);
    fields.Add("railBevel", look.railBevel);
    fields.Add("otherRails", otherRails);
}

void RailColors::Describe(Fields& fields) {
    fields.Require("rail", rail);
    fields.Require("stripe", stripe);
}

CourseLook CourseStyle::LookFor(std::uint64_t seed) const {
    CourseLook chosen = look;
    // 0 keeps the world's own rails and n takes `otherRails[n - 1]`, so with three others the pick
    // must stay within 0 to 3.
    const int pick = RandomStream(seed).Int(0, static_cast<int>(otherRails.size()) + 1);
    if (pick > 0) {
        chosen.rail = otherRails[pick - 1].rail;
        chosen.railStripe = otherRails[pick - 1].stripe;
    }
    return chosen;
}

}  // namespace vantorel
