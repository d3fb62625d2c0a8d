/*
 * Shows a ball picture with a tinted overlay and turns the pair without tilting the overlay.
 * SetBall picks the picture and SetColor fades the tint. Rotate turns the object one way and the
 * overlay the other. A new fade or turn kills the one before it, so two never pull at the same
 * value.
 */
#include "game/ui/toolkit/displays/UIBall.h"

#include "engine/render/flat/Atlas.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/definitions/Cosmetics.h"

namespace vantorel {

REGISTER_COMPONENT(UIBall);

void UIBall::Describe(Fields& fields) {
    fields.Require("ball", ball);
    fields.Require("overlay", overlay);
    fields.Add("colors", colors);
    fields.Add("fadeSpeed", fadeSpeed);
}

void UIBall::SetBall(const Ball& definition) {
    // A picture that the atlas lacks leaves the former one on the ball.
    if (const Sprite picture = Atlas::I->Find(definition.icon)) {
        ball->sprite = picture;
    }
}

void UIBall::SetColor(Colors color) {
    // A colour beyond the end of the configured list is ignored, and a running fade goes on.
    if (const auto index = static_cast<std::size_t>(color); index < colors.size()) {
        colorTween.Kill();
        colorTween = TweenChannel(overlay, Channel::Of(overlay->color), Pack(colors[index]), fadeSpeed);
        colorTween.Ease(Ease::Linear);
    }
}

Sequence UIBall::Rotate(float angle, float seconds, Ease ease) {
    rotationSequence.Kill();
    if (seconds <= 0) {
        object->rotation = AngleAxis(angle, FORWARD);
        // The opposite angle cancels the turn of the object, so the overlay stays upright.
        overlay->GetObject().rotation = AngleAxis(-angle, FORWARD);
        return {};
    }
    rotationSequence = Sequence(this)
                           .Ease(ease)
                           .Append(TweenRotate(object, angle, seconds))
                           .Join(TweenRotate(&overlay->GetObject(), -angle, seconds));
    return rotationSequence;
}

void UIBall::Reset() {
    // The list is emptied before the first Kill, so nothing stopped here is held for the next
    // Reset.
    for (const Tween& animation : std::exchange(animations, {})) {
        animation.Kill();
    }
    Rotate(0, 0);
}

CanvasGroup& UIBall::GetCanvasGroup() const {
    return object->GetOrAdd<CanvasGroup>();
}

}  // namespace vantorel
