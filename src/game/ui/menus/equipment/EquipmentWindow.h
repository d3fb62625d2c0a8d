#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/flat/Sprite.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class Club;
class EquipmentStatsProgressBar;
class HintTrigger;
class Image;
class Label;
class SequencePlayer;
class UILabel;

/// Shows a club's stats with what its next level adds, equips it, and upgrades it for coins.
class EquipmentWindow final : public Window<EquipmentWindow> {
public:
    void Describe(Fields& fields) override;

    /// With the list card that was tapped.
    void Init(EquipmentCard& tappedCard);

    void UpdateCard(bool upgraded);
    void SetState(EquipmentCard::States state);
    void Select();

    /// The first half of an upgrade: it pays, and starts the animation that shows it.
    void Upgrade(bool hasCoins);

    /// The second half, called by the upgrade animation.
    void Upgrade_IncreaseLevel();

    /// For developers: half of the parts that the next level needs.
    void AddParts();

    Object& GetUpgradeButton() const;

    /// With false after parts were added, and with true at the end of an upgrade.
    Event<bool> OnUpdated;

private:
    void Create() override;

    void AddTrophies(int trophies);
    void ShowHints(std::initializer_list<std::pair<HintTrigger*, int>> hints);
    void SetButtonLook(CustomButton& button, Label& text, bool active, Enums::Color color);

    Ref<EquipmentCard> card;
    Club* club = nullptr;

    Ref<EquipmentCard> previewCard;
    Ref<CustomButton> selectButton;
    Ref<CustomButton> upgradeButton;
    Ref<Image> background;
    std::array<Sprite, Enums::rarityCount> backgrounds;
    Ref<Image> backgroundBottom;
    std::array<Color, Enums::rarityCount> bottomBgColors;
    /// One a rarity; only the club's is shown.
    std::vector<Ref<Object>> bottomBars;
    Ref<Label> selectText;
    Ref<Label> upgradeText;
    Ref<Label> hintText;
    Ref<Object> hintRow;
    std::vector<Ref<EquipmentStatsProgressBar>> upgradeBars;
    Ref<UILabel> coinsLabel;
    Ref<HintTrigger> hintSlider;
    Ref<HintTrigger> hintSelect;
    Ref<HintTrigger> hintUpgrade;
    Ref<HintTrigger> hintCoins;
    Ref<SequencePlayer> animator;
    Ref<Object> debugButtons;
};

}  // namespace vantorel
