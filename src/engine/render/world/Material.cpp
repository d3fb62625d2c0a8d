/*
 * Lists the material's fields by name; Model::Describe passes its own Fields through here first,
 * so these names share one list with the model's.
 */
#include "engine/render/world/Material.h"

#include "engine/scene/Fields.h"

namespace vantorel {

void Material::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("emissive", emissive);
    fields.Add("texture", texture);
    fields.Add("tiling", tiling);
    fields.Add("scroll", scroll);
    fields.Add("shading", shading);
    fields.Add("blend", blend);
    fields.Add("twoSided", twoSided);
    fields.Add("onTop", onTop);
    fields.Add("order", order);
}

}  // namespace vantorel
