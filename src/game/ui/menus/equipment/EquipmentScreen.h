#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/Enums.h"

namespace vantorel {

class EquipmentCard;
class EquipmentTab;
class Label;
class MiddleButton;
class TabBar;
class TwoWayScrollRect;

/// The menu's screen of clubs and cosmetics, one tab a kind, with a bar of its own that opens as the lessons go on.
class EquipmentScreen final : public Component {
public:
    static constexpr std::size_t TAB_COUNT = 5;

    /// By tab, which is the kind's Enums::Customization.
    static constexpr std::array<std::string_view, TAB_COUNT> titles{"Clubs", "Balls", "Trails", "Effects", "Hats"};

    /// Null in a menu without this screen.
    static inline Ref<EquipmentScreen> I;

    void Describe(Fields& fields) override;

    /// Ignored for a tab that is not open yet.
    void SwitchTab(Enums::Customization kind);

    /// The owned card of that kind in the order the cards came to be owned; null beyond their number.
    EquipmentCard* GetCard(Enums::Customization kind, int index) const;

    /// Null when no club can be upgraded with the coins there are.
    EquipmentCard* GetUpgradableClubCard() const;

    void ScreenEntered();
    void ScreenLeft();

    /// The list of the tab that shows, or of the tab where the last scroll began.
    void ScrollToTop(bool current);

    /// For developers: takes every item back that the player did not own from the start, hats aside.
    void ResetAll();

    EquipmentTab& Tab(Enums::Customization kind) const { return *tabs.at(static_cast<std::size_t>(kind)); }

private:
    void Create() override;
    void Start() override;

    /// Again: brings back the cards that the tabs let go for a match.
    Routine SetupCards(bool again);
    void UpdateBar();
    void ShowBar(bool show);
    void SetAllowedScreens(std::vector<int> screens);
    void SortClubs();
    void CompletePassHat();
    void OnTabScrollStarted();
    void OnTabScrollEnded(int to);
    void SetContentTop(float top);

    Ref<Label> title;
    Ref<TabBar> tabBar;

    /// Holds the pages; its top edge moves up into the bar's place while the bar is hidden.
    Ref<Object> screens;
    std::vector<Ref<TwoWayScrollRect>> scrollRects;
    std::vector<Ref<EquipmentTab>> tabs;
    Ref<MiddleButton> clubSortButton;
    Ref<Object> barClubIcon;
    Ref<Object> barClubLockIcon;
    Ref<Object> barHatIcon;
    Ref<Object> barHatLockIcon;
    Ref<Object> debugButtons;

    /// The top offset of `screens` while the bar shows, in canvas units.
    float defaultContentHeight = 0;
};

}  // namespace vantorel
