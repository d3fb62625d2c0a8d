#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace vantorel {

/// Draws markers that stand in the 3D world over whatever is in front of them. Graphics on a canvas always are.
class WorldSpaceNoZTest final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    std::vector<Ref<Object>> uiElementsParents;
};

}  // namespace vantorel
