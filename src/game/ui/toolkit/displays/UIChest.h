#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "engine/render/flat/Sprite.h"
#include "game/data/Enums.h"

namespace vantorel {

class Image;
class SequencePlayer;

/// Shows a chest of any rarity, closed or open.
class UIChest final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetRarity(Enums::Rarity value);
    void SetRarity(int value) { SetRarity(static_cast<Enums::Rarity>(value)); }
    Enums::Rarity GetRarity() const { return rarity; }
    void SetOpened(bool opened);

    void StartAnim();
    Tween Fade(bool visible, float seconds);

private:
    void Create() override { Redraw(); }

    void Redraw();

    Ref<Image> sprite;
    Ref<Object> glow;
    Ref<SequencePlayer> anim;

    /// A Limited chest looks as the season says, if there is one.
    std::array<Sprite, Enums::rarityCount> closedChestSprites;
    std::array<Sprite, Enums::rarityCount> openedChestSprites;
    std::array<Vec2, Enums::rarityCount> glowPositions{};
    Enums::Rarity rarity = Enums::Rarity::Common;
    bool isOpened = false;
};

}  // namespace vantorel
