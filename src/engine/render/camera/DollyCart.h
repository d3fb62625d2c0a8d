#pragma once

#include "engine/render/camera/DollyPath.h"

namespace vantorel {

/// Keeps its object on a DollyPath, looking along it.
class DollyCart final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From 0 at the path's start to 1 at its end.
    float PathPosition() const { return pathPosition; }
    void SetPathPosition(float share);

    Ref<DollyPath> path;

private:
    void Start() override { SetPathPosition(pathPosition); }

    float pathPosition = 0;
};

}  // namespace vantorel
