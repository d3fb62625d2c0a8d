#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Keeps its object in front of the camera, so that a few leaves or snowflakes seem to fill the whole course.
class AheadOfCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    float distance = 16;

private:
    void Update() override;
};

}  // namespace vantorel
