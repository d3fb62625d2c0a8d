/*
 * Lists under field names the three settings that every graphic has in common.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace vantorel {

void Graphic::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("takesPointer", takesPointer);
    fields.Add("coversScreen", coversScreen);
}

}  // namespace vantorel
