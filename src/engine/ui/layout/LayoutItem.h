#pragma once

#include "engine/ui/InterfaceParts.h"

namespace vantorel {

/// Tells the row, column or grid above how to treat this child.
class LayoutItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Introduce(InterfaceParts& parts) override { parts.item = this; }

    /// The child keeps its own anchors and takes no room.
    bool ignoreLayout = false;

    /// Above 0, the child's length along a row or column is this weight's share of what the others leave.
    float flexible = 0;
};

}  // namespace vantorel
