#pragma once

#include <optional>

#include "engine/animation/Sequence.h"
#include "engine/scene/Component.h"

namespace vantorel {

class CanvasGroup;

/// The tutorial's hand, which presses, drags and lets go over and over.
class UIHand final : public Component {
public:
    enum class Direction { Down, Left, Right };

    static inline Ref<UIHand> I;

    void Describe(Fields& fields) override;

    /// Shows the gesture over a point of the course. Does nothing while that direction is being shown.
    void Animate(Vec3 worldPosition, Direction direction);
    void Stop();

private:
    void Create() override;

    void PlayGesture();

    // In seconds.
    float delay = 0.3f;
    float fadeDelay = 0.5f;
    float pressSpeed = 0.4f;
    float dragSpeed = 0.7f;

    Vec3 pressScale{0.85f};
    float dragLength = 400;

    /// Grows downward from its pivot, and carries the hand at its far end.
    Ref<Object> arrow;
    Ref<Object> hand;

    Ref<CanvasGroup> canvasGroup;
    Sequence sequence;
    std::optional<Direction> currentDirection;
};

}  // namespace vantorel
