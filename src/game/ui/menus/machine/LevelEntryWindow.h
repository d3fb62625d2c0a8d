#pragma once

#include <array>

#include "engine/render/flat/Sprite.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class CustomToggle;
class InterfaceParticles;
class EquipmentCard;
class EquipmentTab;
class TwoWayScrollRect;
class Image;
class InputField;
class UILabel;
class EquipmentStatsProgressBar;
class Label;
class LevelEntrySlot;
class SequencePlayer;

/// The level machine: its reels spin and stop on the next match's three courses, and Play starts that match.
class LevelEntryWindow final : public Window<LevelEntryWindow> {
public:
    void Describe(Fields& fields) override;

    /// Spins the reels for the courses that were drawn last.
    void GenerateSlots();

    CustomButton& GetPlayButton() const { return *playButton; }
    EquipmentCard& GetClubCard() const { return *clubCard; }
    /// The wish button.
    Object& GetUILabel() const;
    Object& GetCurrentSlot(int index) const;
    Object& GetFinalSlotElementIcon(int index) const;
    LevelEntrySlot& GetSlot(int index) const { return *slots.at(index); }

    /// A spin runs: Play only hurries the reels.
    bool IsGenerating() const { return slotsGenerating; }

    /// The club picker is open.
    bool Expanded() const { return expanded; }

    Ref<CustomButton> playButton;
    Ref<EquipmentCard> clubCard;

private:
    void Create() override;
    void Start() override;
    void OnClick(const PointerEvent&) override {}

    void OnWindowOpened(bool opened);
    void OnLevelsGenerated();
    void StopScroll(int index);
    void OnReelStopped(int index, bool settled);
    void ShowCourseNames(bool shown);
    void UpdateCard(bool upgraded, bool hideElementalBonus);
    void SortClubs();
    void Expand(bool active);
    void MatchedElements(const std::vector<std::vector<int>>& groups, const std::vector<int>& icons);
    void OnPlayButtonTapped();
    void UpdateLabel();
    void SwitchAutoSelect();
    void UpdateAutoselectButton();
    void ExplainAutoselect();
    /// For developers: draws three worlds from the wish, chance and weight typed in, and shows them.
    void RerollTest();

    std::array<Ref<LevelEntrySlot>, 3> slots;
    std::array<Ref<Label>, 3> courseNames;
    std::array<Ref<EquipmentStatsProgressBar>, 4> statBars;
    Ref<SequencePlayer> leftArrow;
    Ref<SequencePlayer> rightArrow;
    Ref<SequencePlayer> mainAnim;
    Ref<CustomButton> wishButton;
    Ref<UILabel> uiLabel;
    Ref<Image> uiLabelIcon;
    Ref<Label> wishText;
    Sprite defaultElementIcon;
    Ref<Object> autoselectObject;
    Ref<CustomToggle> autoSelectButton;
    Ref<InterfaceParticles> coinBurst;

    /// Covers the club while no club is open yet.
    Ref<Object> lockOverlay;
    Ref<Label> lockedClubsText;

    /// Seconds the reels spin before the first is told to stop.
    float slotAnimationLength = 1;

    /// The club picker: it rises from below the screen and pushes the machine up.
    Ref<Object> mainWindow;
    Ref<Object> clubCardsWindow;
    Ref<EquipmentTab> clubs;
    Ref<TwoWayScrollRect> clubsList;
    Ref<CustomButton> clubsCloseButton;
    Ref<CustomButton> clubsSortButton;
    /// Interface units up from where each rests, with the picker open.
    float topScrollAmount = 0;
    float bottomScrollAmount = 0;
    /// Seconds of the picker's slide.
    float animationSpeed = 0.35f;
    bool expanded = false;
    bool expanding = false;
    /// A re-sort of the picker waits until the window shows.
    bool sortRequested = false;

    /// For developers, shown in debug mode only.
    Ref<Object> debugButtons;
    Ref<InputField> element;
    Ref<InputField> chance;
    Ref<InputField> multiplier;
    Ref<Label> result;

    bool slotsGenerated = false;
    bool slotsGenerating = false;
    /// The autoselect button is lifted above the lessons' dark.
    bool autoselectOnboarding = false;
};

}  // namespace vantorel
