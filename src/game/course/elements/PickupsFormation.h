#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

/// Records which gems a course's author laid out together, and where. It does nothing in play.
class PickupsFormation : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Object>> positions;
    std::vector<Ref<Object>> gems;
    Ref<Object> positionsParent;
    float scale = 1;
};

/// A formation in rows and columns.
class SquarePattern final : public PickupsFormation {};

}  // namespace vantorel
