/*
 * Runs one fade at a time, either bringing tempImage in over image and then handing its sprite
 * down, or fading image itself out and in. The last target, its sequence and its kind are kept, so
 * that a new request can take over from an unfinished one.
 */
#include "game/ui/toolkit/displays/ImageFader.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace vantorel {

REGISTER_COMPONENT(ImageFader);

void ImageFader::Describe(Fields& fields) {
    fields.Add("animationSpeed", animationSpeed);
    fields.Require("image", image);
    fields.Add("tempImage", tempImage);
    fields.Require("images", images);
}

Sequence ImageFader::FadeTo(int index, float seconds, bool swap) {
    // Asking for the current target again gives an empty sequence and leaves a running fade alone.
    if (std::exchange(targetIndex, index) == index) {
        return Sequence(this);
    }
    const Sprite sprite = images.at(index);
    const float duration = seconds < 0 ? animationSpeed : seconds;
    const auto fade = [duration](Image* faded, float alpha) {
        return TweenFade(faded, alpha, duration).Ease(Ease::Linear);
    };
    const bool cutsSwapShort = isSwap && tween.IsActive();
    isSwap = duration > 0 && (swap || !tempImage);
    // A swap that is cut short may leave the image half transparent, and only another swap would
    // fade it back in.
    if (cutsSwapShort && !isSwap) {
        image->color.a = 1;
    }
    tween.Kill();
    tween = Sequence(this);
    if (duration == 0) {
        Show(sprite);
    } else if (isSwap) {
        tween.Append(fade(image, 0)).Call([this, sprite] { Show(sprite); }).Append(fade(image, 1));
    } else {
        tempImage->sprite = sprite;
        tween.Append(fade(tempImage, 1)).Call([this, sprite] { Show(sprite); });
    }
    return tween;
}

void ImageFader::Create() {
    if (tempImage) {
        tempImage->color.a = 0;
    }
}

void ImageFader::Show(Sprite sprite) {
    image->sprite = sprite;
    if (tempImage) {
        tempImage->color.a = 0;
    }
}

}  // namespace vantorel
