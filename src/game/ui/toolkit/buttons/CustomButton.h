#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handler.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/data/Enums.h"

namespace vantorel {

class HintTrigger;
class Image;
class InterfaceParticles;
class Label;
class ScrollView;
class UILabel;

/// The tap button. It squashes while held, and hands the gesture on so that the list round it can still be dragged.
class CustomButton : public Component, public PressHandler, public DragHandler {
public:
    /// A pose that the button can move to.
    struct ButtonTransform {
        void Describe(Fields& fields);

        Vec2 position{0};
        Vec2 size{0};
        Quat rotation;
        Vec3 scale{1};
    };

    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// With `invokeCallback` the change completes a tap.
    void Pressed(bool active, bool invokeCallback = false);
    bool IsPressed() const { return isPressed; }

    /// The button's own switch and that of the groups above it. Switching it off ends a press without a tap.
    bool Interactable() const;
    void SetInteractable(bool value);

    /// Whether it stops the pointer.
    bool Visible() const;
    void SetVisible(bool value);

    /// Sets Visible at once. Negative `seconds` stand for the button's `animationSpeed`.
    Tween Fade(bool visible, float seconds = -1, std::function<void()> onComplete = {});

    /// Moves to one of `transforms`; -1 is the pose that it started in.
    void AnimateTransform(int index, std::function<void()> onComplete = {});

    /// A price of 0 reads "Free".
    void SetLabelText(int newPrice);
    void SetLabelText(std::string_view translationID);
    void SetLabelText(TimeSpan remaining);
    void ToggleLabel(bool active);

    void SetContentText(std::string text);
    void SetContentTextTranslated(std::string_view id, std::string_view additionalString = {});

    Image& GetRewardAnimatorSource(int index) const;

    /// Keeps the local pose.
    void SetParent(Object& parent);
    void ClearListeners() { OnTap.Clear(); }

    Event<> OnTap;

    /// After OnTap, with whether the player can pay the price.
    Event<bool> OnTapCoinsCheck;

    Enums::Sounds TapSound = Enums::Sounds::Click;
    Ease tweenEaseIn = Ease::InOutBack;
    Ease tweenEaseOut = Ease::OutBack;

    /// Of the width; the height loses as many units.
    float pressedScale = 0.975f;
    float animationSpeed = 0.25f;
    bool invokeOnDown = false;
    Ref<Label> contentText;
    Ref<UILabel> timeLabel;
    Ref<HintTrigger> hintTrigger;

    /// Gets every press and drag as well.
    Ref<CustomButton> followerButton;

protected:
    void Create() override;
    void SwitchedOn() override;
    void SwitchedOff() override;

private:
    void Squash();
    void CompleteTap();

    /// Called before OnTap.
    Handler tapped;
    bool interactable = true;

    /// What squashes, by default the button itself, and what only shrinks.
    Ref<Object> inner;
    Ref<Object> content;

    /// Loses its colours while the button's own switch is off.
    Ref<Image> face;
    bool enableShine = false;
    std::vector<Ref<InterfaceParticles>> shineEffects;
    std::vector<Ref<Image>> rewardAnimatorSource;
    std::vector<ButtonTransform> transforms;

    ButtonTransform startingTransform;
    Vec3 defaultScale{1};
    int price = 0;
    bool isPressed = false;

    /// The one that shares the present gesture.
    Ref<ScrollView> scrollView;
    Sequence squashTween;
    Tween fadeTween;
    Sequence transformTween;
};

}  // namespace vantorel
