#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Makes the texture of the model on its object flow.
class MoveTexture final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Create() override;

    /// Textures a second.
    Vec2 moveSpeed{0};
};

}  // namespace vantorel
