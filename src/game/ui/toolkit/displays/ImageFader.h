#pragma once

#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Image;

/// Fades an image from one of its pictures to another.
class ImageFader final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Cross-fades, or with `swap` fades out and in again. Negative `seconds` stand for the fader's `animationSpeed`.
    Sequence FadeTo(int index, float seconds = -1, bool swap = false);

private:
    void Create() override;

    void Show(Sprite sprite);

    float animationSpeed = 0.25f;
    Ref<Image> image;

    /// Lies over `image` and brings the new picture in. Without one, every fade is a swap.
    Ref<Image> tempImage;
    std::vector<Sprite> images;

    int targetIndex = -1;
    Sequence tween;
    bool isSwap = false;
};

}  // namespace vantorel
