/*
 * Registers the formation and its square variant, which shares the same fields; the layout is only
 * described here, not acted on.
 */
#include "game/course/elements/PickupsFormation.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(PickupsFormation);
REGISTER_COMPONENT(SquarePattern);

void PickupsFormation::Describe(Fields& fields) {
    fields.Add("positions", positions);
    fields.Add("gems", gems);
    fields.Add("positionsParent", positionsParent);
    fields.Add("scale", scale);
}

}  // namespace vantorel
