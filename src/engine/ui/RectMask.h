#pragma once

#include "engine/ui/InterfaceParts.h"

namespace vantorel {

/// Clips what lies below its object to the object's upright bounds, for drawing and for the pointer.
class RectMask final : public Component {
public:
    void Describe(Fields& fields) override;
    void Introduce(InterfaceParts& parts) override { parts.mask = this; }

    /// In the object's own space.
    Rect Opening(const Rect& rect) const;

    /// Left, top, right and bottom; negative values widen the opening.
    Vec4 inset{0};
};

}  // namespace vantorel
