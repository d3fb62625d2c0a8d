#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Model;

/// Fades the models below a tall element, except the static ones, while it stands between the play camera and the ball.
class SeeThrough final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override;
    float WantedOpacity() const;

    /// A sphere round the tall part, in the object's space.
    Vec3 center{0};
    float radius = 1;

    std::vector<Ref<Model>> models;
    float opacity = 1;
};

}  // namespace vantorel
