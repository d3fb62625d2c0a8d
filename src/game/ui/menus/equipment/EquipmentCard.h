#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/core/DateTime.h"
#include "game/data/Enums.h"
#include "game/ui/toolkit/buttons/ToggleButton.h"

namespace vantorel {

class Club;
class Customization;
class HintTrigger;
class ImageFader;
class Label;
class ProgressBar;
class SequencePlayer;
class Shine;
class TwoWayScrollRect;
class UIClock;

/// The collection card of a club, ball, trail, hole effect or hat. Its template is ui/equipment_card.
class EquipmentCard final : public ToggleButton {
public:
    /// Only a club can be Upgradable or Max.
    enum class States { None, Locked, NotOwned, Owned, Upgradable, Max };

    void Describe(Fields& fields) override;

    /// Shows an item and follows it, in place of any before. Only a card in a `list` acts on a tap and wears a ribbon.
    void Setup(Customization& customization, TwoWayScrollRect* list = nullptr);

    void UpdateProgress();
    void DisableInteraction();

    /// Lets the bar catch up with parts or unlock points that the item has already been given.
    Tween CountUpParts(int gained, float seconds);

    /// Of the last count-up: what the bar does not show yet.
    int UncountedParts() const { return uncountedParts; }

    /// Shows another player's level of the club, until the next Setup.
    void OverrideLevel(int level);
    void ForceIsNew();
    void Select(bool selected) override;

    /// Null before the first Setup.
    Customization* GetCustomization() const { return item; }
    States State() const { return state; }
    Enums::Rarity VisualRarity() const;
    Object& Padding() const;

    /// While held, the card stays NotOwned although the item is complete.
    bool HoldState() const { return holdState; }
    void SetHoldState(bool value);

    /// The parts that the club's next level takes; 0 at the top level.
    int GetNextLevelPoints() const;

    /// -1 for a world that the club is not good at.
    int GetElementIconIndex(char element) const;
    Object& GetElementIcon(int index) const;
    SequencePlayer& GetElementAnim(int index) const;

    /// Adds a new item to its kind's badge and to the equipment's.
    static void CountAsNew(const Customization& customization);

    bool AllowLockedOverlay = false;
    bool CountForNotifications = false;

    /// Has the sequence "Pack Out".
    Ref<SequencePlayer> mainAnim;

private:
    Club* AsClub() const;
    bool IsPassHat() const;
    bool IsMissing() const { return state == States::Locked || state == States::NotOwned; }
    bool IsLarge() const { return AsClub() || IsMissing(); }

    void Listen(bool isInList);
    void StopListening();
    void OnTapped();
    void UpdateIsNew();
    void UpdateRemainingTime(TimeSpan time);

    void ShowProgress(int value, int maximum);
    void ShowCaption(std::string text);
    void UpdateState(States next);
    void UpdateGraphics();
    void UpdateFrame();
    void UpdateElements();
    void PlaceIcon();
    void UpdateBarLook();
    void UpdateLockLook();
    void UpdateHint();

    float smallCardHeight = 0;
    float largeCardHeight = 0;
    float shortProgressBarWidth = 0;
    float longProgressBarWidth = 0;
    Ref<SequencePlayer> sliderAnim;
    Ref<Object> outline;

    /// These two have a picture of each rarity for the large card, and then one of each for the small card.
    Ref<ImageFader> backgroundFader;
    Ref<ImageFader> glowFader;
    Ref<ImageFader> rarityBackgroundFader;
    Ref<ImageFader> levelBorderFader;
    Ref<ImageFader> levelBackgroundFader;
    Ref<ImageFader> progressBorderFader;
    Ref<ImageFader> progressBackgroundFader;
    Ref<ImageFader> progressFillFader;

    Ref<Image> icon;
    Ref<Label> rarityText;
    Ref<Label> titleText;
    Ref<Label> levelText;
    Ref<Label> progressBarText;
    std::array<Color, Enums::rarityCount> rarityTextColors;
    Ref<Object> overlay;
    Ref<Object> lockImage;
    Ref<Object> newRibbon;
    Ref<Object> progressBarMask;
    Ref<Object> progressMaxLevelFill;
    Ref<UIClock> clock;
    Ref<Image> crown;
    Ref<Shine> readyToUpgradeShine;
    Ref<HintTrigger> hintAll;
    std::vector<Ref<HintTrigger>> hintElements;
    Ref<ProgressBar> progressBar;
    Ref<Object> elements;

    Customization* item = nullptr;
    States state = States::None;
    bool holdState = false;
    int uncountedParts = 0;
    Tween countUp;
    std::string sortedElements;
    std::vector<Subscription> subscriptions;
    Sequence outlineSequence;
};

}  // namespace vantorel
