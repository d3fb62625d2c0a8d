#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Spins a decoration about its own axes.
class ObjectRotation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Degrees a second, times each axis's share.
    float rotationSpeed = 10;
    float xRotation = 0;
    float yRotation = 0;
    float zRotation = 0;

private:
    void Update() override;
};

}  // namespace vantorel
