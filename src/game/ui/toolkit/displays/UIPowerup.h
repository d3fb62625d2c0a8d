/*
 * Declares a picture with a count, whose parts are set one by one. The look comes from arrays
 * indexed by power-up, and the count text can switch between two positions.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/render/flat/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/Enums.h"

namespace vantorel {

class Image;
class Label;

/// Shows a power-up, or any other small picture, with a count.
class UIPowerup final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetIcon(Enums::Powerup powerup);
    void SetColor(Enums::Color color);
    // Replaces any text set by SetFreeText, as both write the same label.
    void SetCount(int count, bool addTimes = true);
    void SetCountActive(bool active);
    void SetFreeText();
    void SetCompactCount(bool compact);

private:
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Label> countText;
    std::array<Sprite, Enums::powerupCount> backgrounds;
    std::array<Sprite, Enums::powerupCount> icons;
    Vec2 compactTextPosition{0};

    // Empty until the first SetCompactCount, which fills it from the label.
    std::optional<Vec2> originalTextPosition;
};

}  // namespace vantorel
