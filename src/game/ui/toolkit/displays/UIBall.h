#pragma once

#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/core/Color.h"

namespace vantorel {

class Ball;
class CanvasGroup;
class Image;

/// A ball that rolls across the interface under a coloured sheen, which stays upright.
class UIBall final : public Component {
public:
    enum class Colors { Grey, Green, Blue, Purple, Red, Yellow };

    void Describe(Fields& fields) override;

    void SetBall(const Ball& definition);
    void SetColor(Colors color);

    /// To an angle. Without any `seconds` it turns at once and the sequence is empty.
    Sequence Rotate(float angle, float seconds, Ease ease = Ease::Linear);

    /// Keeps an animation for Reset to stop.
    Tween RegisterAnimation(const Tween& animation) { return animations.emplace_back(animation); }
    void Reset();

    CanvasGroup& GetCanvasGroup() const;

private:
    Ref<Image> ball;
    Ref<Image> overlay;
    std::vector<Color> colors;

    /// Seconds of a change of colour.
    float fadeSpeed = 0.25f;

    Tween colorTween;
    Sequence rotationSequence;
    std::vector<Tween> animations;
};

}  // namespace vantorel
