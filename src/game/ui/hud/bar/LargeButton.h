#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/Component.h"

namespace vantorel {

class CustomButton;
class Image;
class Label;

/// A slab of the bottom bar: a power-up with at most one badge, or a setting that is crossed out while it is off.
class LargeButton final : public Component {
public:
    enum class Colors { Grey, Green, Yellow };

    void Describe(Fields& fields) override;

    /// For a toggle.
    void SetIsOn(bool value);

    void UpdateColor(Colors color);
    void UpdateText(std::string value);

    // A badge that shows hides the other two. A locked button shows none.
    void SetTextActive(bool active) { SetBadgeActive(*count, active); }
    void SetPlusActive(bool active) { SetBadgeActive(*plus, active); }
    void SetFreeRibbonActive(bool active) { SetBadgeActive(*freeRibbon, active); }

    bool IsLocked() const;
    void ToggleLock(bool active);

    Event<> OnTap;

private:
    void Create() override;

    void SetBadgeActive(Object& badge, bool active);
    void HideBadges();

    Ref<CustomButton> button;

    /// A veil, which lies behind the slab unless a toggle is off.
    Ref<Object> background;
    Ref<Image> foreground;
    Ref<Object> count;
    Ref<Label> text;
    Ref<Object> cross;
    Ref<Object> locked;
    Ref<Object> freeRibbon;
    Ref<Object> plus;
    std::array<Sprite, static_cast<std::size_t>(Colors::Yellow) + 1> foregrounds;
};

}  // namespace vantorel
