/*
 * Fills a plate with a value or a countdown and handles taps on it. Values go to currencyText,
 * while SetRemainingTime writes timerText, steps the clock hand and refits the line when the
 * minute changes. The two plate colours are kept as enum values, which Recolor looks up in the
 * palette at Create and after a change. Taps reach Tapped through the button, which Create
 * subscribes to.
 */
#include "game/ui/toolkit/displays/UILabel.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/FitRowOnce.h"

namespace vantorel {
namespace {

constexpr float HAND_STEP_DEGREES = -90;
constexpr float SHAKE_STRENGTH = 20;
constexpr float SHAKE_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(UILabel);

void UILabel::Describe(Fields& fields) {
    fields.Add("animationSpeed", animationSpeed);
    fields.Add("topColor", topColor);
    fields.Add("bottomColor", bottomColor);
    fields.Add("colors", colors);
    fields.Add("top", top);
    fields.Add("bottom", bottom);
    fields.Add("currencyText", currencyText);
    fields.Add("timerText", timerText);
    fields.Add("clockHand", clockHand);
    fields.Add("currencyButton", currencyButton);
    fields.Add("plusIcon", plusIcon);
}

void UILabel::UpdateValue(int value) {
    UpdateValue(Helper::FormatNumber(value));
}

void UILabel::UpdateValue(std::string value) {
    Helper::SetText(currencyText, std::move(value));
}

void UILabel::UpdateValueTranslated(std::string_view id) {
    Helper::Translate(currencyText, id);
}

void UILabel::SetRemainingTime(TimeSpan time) {
    Helper::SetText(timerText, Helper::FormatTime(time));
    // Keeps the seconds within the minute, so 125 seconds give 5. Only a change of this number
    // moves the hand.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time % std::chrono::minutes(1));
    if (std::exchange(lastSeconds, seconds) != seconds) {
        Animate();
    }
    const auto minutes = std::chrono::floor<std::chrono::minutes>(time);
    Object* line = timerText ? timerText->GetObject().Parent() : nullptr;
    // The line is tested first, so without one lastMinutes stays as it is. After SwitchedOn has
    // emptied it, the next call fits the line whatever the time.
    if (line && std::exchange(lastMinutes, minutes) != minutes) {
        FitRowOnce(*line);
    }
}

void UILabel::Animate() {
    // Finishes a step still under way, because the next one is relative and would otherwise start
    // from a slanted hand.
    handTween.Complete();
    handTween = TweenRotate(clockHand, HAND_STEP_DEGREES, animationSpeed).Relative();
}

void UILabel::SetBottomColor(Colors color) {
    bottomColor = color;
    Recolor();
}

void UILabel::Shake(std::function<void()> completed) {
    Object& shaken = currencyText->GetObject();
    // A shake cut short leaves the text off its place. It is put back before restPosition is read
    // again, or repeated shakes would make the text wander.
    if (shakeTween.IsActive()) {
        shakeTween.Kill();
        shaken.position = restPosition;
    }
    restPosition = shaken.position;
    shakeTween = TweenShake(&shaken, Vec2(SHAKE_STRENGTH), SHAKE_SECONDS).OnComplete(this, std::move(completed));
}

void UILabel::Create() {
    Recolor();
    if (currencyButton) {
        currencyButton->OnTap.Subscribe(this, &UILabel::Tapped);
    }
}

void UILabel::Tapped() {
    // A listener takes the tap over entirely, and the shop then stays shut even if the plus shows.
    if (OnTap.HasListeners()) {
        OnTap.Raise();
    } else if (plusIcon && plusIcon->IsActive()) {
        ShopWindow::Browse();
    }
}

void UILabel::Recolor() {
    for (const auto& [plate, color] : {std::pair(top, topColor), std::pair(bottom, bottomColor)}) {
        // A plate that is not set is skipped, so a label may have one, both or neither.
        if (plate) {
            plate->color = colors.at(static_cast<std::size_t>(color));
        }
    }
}

}  // namespace vantorel
