#pragma once

#include <array>
#include <optional>

#include "engine/animation/Tween.h"
#include "engine/core/DateTime.h"
#include "engine/render/flat/Sprite.h"
#include "game/data/Enums.h"

namespace vantorel {

class Image;
class Label;

/// A countdown beside a clock whose hand ticks. The Row on its object fits the text once a minute, so that the clock
/// does not jiggle with every digit.
class UIClock final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetRemainingTime(TimeSpan time);
    void SetColor(Enums::Color color);
    void SetLabel(std::string_view id);

    /// One tick of the hand.
    void Animate();

    Ref<Label> labelText;

private:
    void SwitchedOn() override { lastMinutes.reset(); }

    /// Seconds of one tick.
    float rotationSpeed = 0.25f;
    Ref<Image> frame;
    Ref<Image> hand;
    Ref<Label> timeText;

    /// The usual one and the purple one.
    std::array<Sprite, 2> frameSprites;
    std::array<Sprite, 2> handSprites;

    std::chrono::seconds lastSeconds{0};
    std::optional<std::chrono::minutes> lastMinutes;
    Tween tick;
};

}  // namespace vantorel
