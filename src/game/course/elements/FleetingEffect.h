#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Removes its object some time after it is first shown.
class FleetingEffect final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Create() override;

    float seconds = 1;
};

}  // namespace vantorel
