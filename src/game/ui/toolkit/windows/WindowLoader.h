#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Switches its children on, so that the windows among them are created with the scene.
class WindowLoader final : public Component {
private:
    void Create() override;
};

}  // namespace vantorel
