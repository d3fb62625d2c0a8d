#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace vantorel {

/// Gives its object the preferred size of a graphic plus the padding: a label as large as its text, or a bubble round
/// one. A text that `maxSize` makes wrap gets the height it then needs.
class Fitter final : public Layout {
public:
    Fitter() { fit = Dimensions::Both; }

    void Describe(Fields& fields) override;

    /// A child, which is then set inside the padding. Without one, the object's own graphic is measured.
    Ref<Graphic> around;

private:
    float Measure(int axis) override;
    void Arrange(int axis) override;
};

}  // namespace vantorel
