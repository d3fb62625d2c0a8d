/*
 * Makes a child's layout settings available as fields; Layout::Gather reads them for the layout
 * above.
 */
#include "engine/ui/layout/LayoutItem.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(LayoutItem);

void LayoutItem::Describe(Fields& fields) {
    fields.Add("ignoreLayout", ignoreLayout);
    fields.Add("flexible", flexible);
}

}  // namespace vantorel
