/*
 * Makes Scatter known to the component registry and offers each of its settings to Fields under
 * the name of its member.
 */
#include "game/course/scenery/Scatter.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(Scatter);

void Scatter::Describe(Fields& fields) {
    fields.Add("habitat", habitat);
    fields.Add("distance", distance);
    fields.Add("frequency", frequency);
    fields.Add("landmarks", landmarks);
    fields.Add("cluster", cluster);
    fields.Add("clusterRadius", clusterRadius);
    fields.Add("size", size);
    fields.Add("room", room);
}

}  // namespace vantorel
