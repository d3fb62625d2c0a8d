#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/Enums.h"

namespace vantorel {

class HintTrigger;
class Image;

/// One stat of a club as a row of units, with the points that it is about to gain in a colour of their own.
class EquipmentStatsProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Enums::Rarity rarity, int maxCount, int initialCount, int previewCount);

    Ref<HintTrigger> hint;

private:
    /// Each child is a unit, with a sequence that grows its first child in.
    Ref<Object> unitParent;
    Ref<Image> background;
    std::array<Sprite, Enums::rarityCount> backgrounds;

    /// Empty, filled and previewed.
    std::array<Color, 3> unitColors;
};

}  // namespace vantorel
