#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/Component.h"

namespace vantorel {

class CustomButton;
class Image;

/// A card or option that can be selected, driven by the CustomButton on its object.
class ToggleButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Changes the look with a pulse.
    virtual void Select(bool selected);
    bool IsSelected() const { return isSelected; }

    /// A lock only changes the tap's sound: what the tap does is up to the owner.
    bool Locked() const { return locked; }
    void SetLocked(bool value);

    Event<> OnTap;

protected:
    static constexpr float PULSE_SCALE = 0.85f;
    static constexpr float PULSE_SECONDS = 0.25f;

    void Create() override;

    CustomButton& Button() const;
    Image& Background() const;

    /// By default the object's own image. A size or sprite that is not given leaves it as it is.
    Ref<Image> background;
    std::optional<Vec2> defaultSize;
    std::optional<Vec2> selectedSize;
    Sprite defaultSprite;
    Sprite selectedSprite;

private:
    void GrowBack();

    bool locked = false;
    bool isSelected = false;
    Tween outlineTween;
};

}  // namespace vantorel
