#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class CustomButton;
class Image;
class Label;

/// Shows a sum, a phrase or a countdown on a plate. Each of its parts is optional.
class UILabel final : public Component {
public:
    enum class Colors { White, Grey, Purple, LightBlue, Blue, Green, Orange, Red };

    void Describe(Fields& fields) override;

    void UpdateValue(int value);
    void UpdateValue(std::string value);
    void UpdateValueTranslated(std::string_view id);

    /// The clock's hand moves on with each new second. The plate takes the text's width once a minute, so that it
    /// does not jiggle with every digit.
    void SetRemainingTime(TimeSpan time);
    void Animate();

    void SetBottomColor(Colors color);

    /// A text that a layout places needs an object round it to be seen shaking.
    void Shake(std::function<void()> completed = {});

    /// While this has no listeners, a tap opens the shop if the plus shows.
    Event<> OnTap;

private:
    void Create() override;
    void SwitchedOn() override { lastMinutes.reset(); }

    void Tapped();
    void Recolor();

    /// Of one step of the clock's hand.
    float animationSpeed = 0.25f;
    Colors topColor = Colors::White;
    Colors bottomColor = Colors::White;
    std::array<Color, static_cast<std::size_t>(Colors::Red) + 1> colors;
    Ref<Image> top;
    Ref<Image> bottom;
    Ref<Label> currencyText;
    Ref<Label> timerText;
    Ref<Object> clockHand;
    Ref<CustomButton> currencyButton;
    Ref<Object> plusIcon;

    std::chrono::seconds lastSeconds{0};
    std::optional<std::chrono::minutes> lastMinutes;
    Vec3 restPosition{0};
    Tween handTween;
    Tween shakeTween;
};

}  // namespace vantorel
