#pragma once

#include <optional>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

class Image;

/// Opens a control's tooltip when the control is pressed and released. It gets the gesture from the CustomButton that
/// names it, and needs an object of its own, which it switches off along with itself.
class HintTrigger final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);

    /// Also when it is not interactive.
    void ShowHint();

    /// The text "Hint" with that number. 0 is no hint, and switches the trigger off.
    void SetHint(int id);

    /// What a chest holds.
    void SetHint(const Reward::Content& chest) { reward = chest; }
    void SetHint(std::optional<Enums::Booster> booster);

    void SetInteractive(bool value);
    void SetBubble(bool value) { isBubbleHint = value; }

    /// Takes the place of "{0}" in the text.
    void SetParameter(std::string value) { parameter = std::move(value); }

private:
    /// A bubble goes with the control that it points at.
    void SwitchedOff() override;

    std::string HintText() const;
    void EndPress();
    void Highlight(float alpha);

    /// Lights up during a press.
    Ref<Image> img;
    int hintId = 0;
    bool isBubbleHint = false;
    bool isDoubleHint = false;
    bool interactive = true;

    /// In screen pixels. A press that strays further is a drag.
    int movementThreshold = 100;

    std::optional<Reward::Content> reward;
    std::optional<std::string> parameter;
    bool isDown = false;
    Vec2 firstPressPosition{0};
    Tween highlight;
};

}  // namespace vantorel
