#include "game/course/layout/CourseStyle.h"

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
}

}  // namespace vantorel
