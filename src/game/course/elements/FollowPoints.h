#pragma once

#include <vector>

#include "game/course/elements/TransformBehaviour.h"

namespace vantorel {

/// Shuttles its object between the first and the last point of a path, easing in and out of every point.
class FollowPoints final : public TransformBehaviour {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Object>> path;

    /// Keeps the object's own height.
    bool ignoreY = false;

    /// Units in each physics step.
    float speed = 0.1f;

    // Seconds of rest at each point on the way out, and on the way back.
    float pause1 = 0;
    float pause2 = 0;

private:
    void Create() override;
    void Move() override;

    void PlaceAt(Vec3 position);

    /// The share of each leg that one step covers.
    std::vector<float> speeds;
    float currentPause = 0;
    std::size_t pointIndex = 0;
    float t = 0;
    bool goingForward = true;
};

}  // namespace vantorel
