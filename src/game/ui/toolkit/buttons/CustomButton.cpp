/*
 * Turns a press into a squash and, where it completes a tap, into callbacks and a sound. Pressed
 * is the one gate for that state: the pointer handlers, both switches and SwitchedOff go through
 * it, and it alone starts Squash and CompleteTap. Create records the resting scale and the
 * starting pose, to which Squash and AnimateTransform can later return. Squash, fade and move each
 * have their own tween, so a new one replaces only its predecessor of the same kind.
 */
#include "game/ui/toolkit/buttons/CustomButton.h"

#include "engine/core/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/InterfaceParticles.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

constexpr float SQUASH_SECONDS = 0.2f;

}  // namespace

REGISTER_COMPONENT(CustomButton);

void CustomButton::ButtonTransform::Describe(Fields& fields) {
    fields.Add("position", position);
    fields.Add("size", size);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
}

void CustomButton::Describe(Fields& fields) {
    fields.Add("tapped", tapped);
    fields.Add("tapSound", TapSound);
    fields.Add("interactable", interactable);
    fields.Add("invokeOnDown", invokeOnDown);
    fields.Add("tweenEaseIn", tweenEaseIn);
    fields.Add("tweenEaseOut", tweenEaseOut);
    fields.Add("pressedScale", pressedScale);
    fields.Add("animationSpeed", animationSpeed);
    fields.Add("inner", inner);
    fields.Add("content", content);
    fields.Add("face", face);
    fields.Add("contentText", contentText);
    fields.Add("timeLabel", timeLabel);
    fields.Add("enableShine", enableShine);
    fields.Add("shineEffects", shineEffects);
    fields.Add("rewardAnimatorSource", rewardAnimatorSource);
    fields.Add("transforms", transforms);
    fields.Add("hintTrigger", hintTrigger);
    fields.Add("followerButton", followerButton);
}

void CustomButton::Pressed(bool active, bool invokeCallback) {
    // A release always gets through, or a button whose group was locked under the finger would stay squashed.
    if (isPressed == active || (active && !Interactable())) {
        return;
    }
    // Set before Squash, which picks its target scale and easing from it.
    isPressed = active;
    Squash();
    // Asked again because a release gets this far even on a locked button, and must not count as a
    // tap there.
    if (invokeCallback && Interactable()) {
        CompleteTap();
    }
}

bool CustomButton::Interactable() const {
    return interactable && CanvasGroup::AllowsInteraction(*object);
}

void CustomButton::SetInteractable(bool value) {
    if (!value) {
        Pressed(false);
    }
    interactable = value;
    if (face) {
        face->grey = !value;
    }
}

// The flag lives in the object's CanvasGroup, which is added if absent, so even asking can add
// one.
bool CustomButton::Visible() const {
    return object->GetOrAdd<CanvasGroup>().blocksPointer;
}

void CustomButton::SetVisible(bool value) {
    object->GetOrAdd<CanvasGroup>().blocksPointer = value;
    if (!value) {
        Pressed(false);
    }
}

Tween CustomButton::Fade(bool visible, float seconds, std::function<void()> onComplete) {
    fadeTween.Kill();
    // Only a negative time falls back: -1 gives the 0.25 of the default animationSpeed, while 0
    // stays 0.
    fadeTween = TweenFade(&object->GetOrAdd<CanvasGroup>(), visible ? 1 : 0, seconds < 0 ? animationSpeed : seconds)
                    .Ease(Ease::Linear)
                    .OnComplete(this, std::move(onComplete));
    SetVisible(visible);
    return fadeTween;
}

void CustomButton::AnimateTransform(int index, std::function<void()> onComplete) {
    // With three transforms, 0 to 2 pick one; -1 and 3 both lead back to the starting pose.
    const bool isAuthored = index >= 0 && index < std::ssize(transforms);
    const ButtonTransform& pose = isAuthored ? transforms[index] : startingTransform;
    transformTween.Kill();
    transformTween = Sequence(this)
                         .Append(TweenMove(object, pose.position, animationSpeed).Ease(Ease::Linear))
                         .Join(TweenSize(object, pose.size, animationSpeed).Ease(Ease::Linear))
                         .Join(TweenTo(object, &Object::rotation, pose.rotation, animationSpeed).Ease(Ease::Linear))
                         .Join(TweenScale(object, pose.scale, animationSpeed).Ease(Ease::Linear))
                         .OnComplete(this, std::move(onComplete));
}

// The price is kept for CompleteTap, which compares the player's coins with it. The other
// overloads change only the label, so the last price set here still counts after them.
void CustomButton::SetLabelText(int newPrice) {
    price = newPrice;
    if (price == 0) {
        timeLabel->UpdateValueTranslated("Free");
    } else {
        timeLabel->UpdateValue(price);
    }
}

void CustomButton::SetLabelText(std::string_view translationID) {
    timeLabel->UpdateValueTranslated(translationID);
}

void CustomButton::SetLabelText(TimeSpan remaining) {
    timeLabel->SetRemainingTime(remaining);
}

void CustomButton::ToggleLabel(bool active) {
    timeLabel->GetObject().SetActive(active);
}

void CustomButton::SetContentText(std::string text) {
    Helper::SetText(contentText, std::move(text));
}

// A blank id translates to an empty text, so only the addition is then shown.
void CustomButton::SetContentTextTranslated(std::string_view id, std::string_view additionalString) {
    SetContentText(Helper::Translate(id).append(IsBlank(additionalString) ? "" : additionalString));
}

// The index is checked: a negative one or one past the end throws std::out_of_range.
Image& CustomButton::GetRewardAnimatorSource(int index) const {
    return *rewardAnimatorSource.at(index);
}

void CustomButton::SetParent(Object& parent) {
    object->SetParent(parent);
}

void CustomButton::Create() {
    if (!inner) {
        inner = object;
    }
    // Squash works from this and not from the current scale, so quick presses can't add up to an
    // ever smaller button.
    defaultScale = inner->scale;
    startingTransform = {object->position, object->size, object->rotation, object->scale};
    // Runs the authored value through the setter so that the face has the matching grey from the
    // start.
    SetInteractable(interactable);
}

void CustomButton::SwitchedOn() {
    if (enableShine) {
        for (InterfaceParticles* effect : shineEffects) {
            effect->Play();
        }
    }
}

// Without this, a button switched off under the finger would still count as pressed when it came
// back, and its next press would be dropped as no change.
void CustomButton::SwitchedOff() {
    Pressed(false);
}

void CustomButton::Squash() {
    Vec3 innerScale = defaultScale;
    Vec3 contentScale = defaultScale;
    if (isPressed) {
        const Vec2 size = inner->RectSize();
        // A button of 400 by 100 at 0.975 loses 10 units of width, so its height factor is 1 - 400
        // * 0.025 / 100 = 0.9, which is 10 units too. A height of 0 can't be divided by and takes
        // pressedScale itself.
        const float heightFactor = size.y > 0 ? 1 - size.x * (1 - pressedScale) / size.y : pressedScale;
        innerScale *= Vec3(pressedScale, heightFactor, 1);
        contentScale = Vec3(heightFactor);
    }
    const Ease ease = isPressed ? tweenEaseIn : tweenEaseOut;
    squashTween.Kill();
    // Unscaled, so that the squash also plays while game time stands still.
    squashTween = Sequence(this).Unscaled().Append(TweenScale(inner, innerScale, SQUASH_SECONDS).Ease(ease));
    if (content) {
        squashTween.Join(TweenScale(content, contentScale, SQUASH_SECONDS).Ease(ease));
    }
}

// Coins are compared after the first two callbacks have run, so whatever those spend or add is
// already counted. A lack of coins doesn't stop the tap: at a price of 100 with 80 coins, the
// listeners are simply told false.
void CustomButton::CompleteTap() {
    tapped.Call();
    OnTap.Raise();
    OnTapCoinsCheck.Raise(TemporaryStorage::I->Coins >= price);
    SoundController::I->PlaySound(TapSound);
}

}  // namespace vantorel
