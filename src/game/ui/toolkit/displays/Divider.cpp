/*
 * Paints the two images once, on creation, using each Colors value as an index into `colors`, so
 * that the palette has to follow the enum's order.
 */
#include "game/ui/toolkit/displays/Divider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace vantorel {

REGISTER_COMPONENT(Divider);

void Divider::Describe(Fields& fields) {
    fields.Add("topColor", topColor);
    fields.Add("bottomColor", bottomColor);
    fields.Require("top", top);
    fields.Require("bottom", bottom);
    fields.Require("colors", colors);
}

void Divider::Create() {
    top->color = colors[static_cast<std::size_t>(topColor)];
    bottom->color = colors[static_cast<std::size_t>(bottomColor)];
}

}  // namespace vantorel
