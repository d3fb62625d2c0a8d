/*
 * Takes its size from one graphic, `around` or else the object's own, and sets the object of
 * `around` inside the padding if it is a direct child.
 */
#include "engine/ui/layout/Fitter.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(Fitter);

void Fitter::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Add("around", around);
}

float Fitter::Measure(int axis) {
    Graphic* graphic = around ? around.Get() : InterfaceParts::Of(*object).graphic;
    return graphic && Includes(fit, axis) ? PreferredLength(*graphic, axis) : 0;
}

void Fitter::Arrange(int axis) {
    if (around && around->GetObject().Parent() == object) {
        Place(around->GetObject(), axis, 0, Room(axis));
    }
}

}  // namespace vantorel
