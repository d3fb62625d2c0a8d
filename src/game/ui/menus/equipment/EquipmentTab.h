#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/data/Enums.h"
#include "game/ui/menus/equipment/ClubsSortWindow.h"

namespace vantorel {

class Customization;
class EquipmentCard;
class Grid;
class ToggleGroup;
class TwoWayScrollRect;

/// One kind's page of collection cards: what the player owns in the upper grid, the rest below it.
class EquipmentTab final : public Component {
public:
    /// Gets false at the second step of a list refresh and true at the last.
    using Action = std::function<void(bool)>;
    using SortBy = ClubsSortWindow::SortBy;

    void Describe(Fields& fields) override;

    /// Builds a card for each item of the kind. Cards that don't count for notifications never add to a badge.
    void Init(Enums::Customization kind, TwoWayScrollRect& parentScroll, std::function<void()> done = {},
              bool doNotCountForNotifications = false);

    /// Spreads a refresh of both grids over four frames, and more while it builds the cards. It goes on while the tab
    /// is switched off.
    void UpdateLists(Action action, SortBy sortBy, bool sortByAscending);

    /// Lets the cards go while the menu is away, for they hold some megabytes. The badges go on counting what becomes
    /// new meanwhile, and RebuildCards brings the cards back as they would be, without counting any item twice.
    void ReleaseCards();
    void RebuildCards();

    /// Moves every card to the lower grid and hides it.
    void LockAllCustomizations();

    /// In the order in which the cards came to be owned; the index must be below their number.
    EquipmentCard& GetOwnedCard(int card) const { return *ownedCards.at(static_cast<std::size_t>(card)); }
    int OwnedCardCount() const { return static_cast<int>(ownedCards.size()); }

    /// The first club that can be upgraded now, coins included; null when there is none.
    EquipmentCard* GetUpgradableCard() const;

    /// Whether the cards' contents may show at all.
    void SetVisible(bool value);
    void OnScroll();

    Enums::Customization Kind() const { return kind; }
    TwoWayScrollRect& ScrollView() const { return *scroll; }

private:
    using Cards = std::vector<Ref<EquipmentCard>>;

    enum class Stage { Waiting, Built, Released, Rebuilding };

    static Routine Refresh(Ref<EquipmentTab> tab, Action action, SortBy sortBy, bool ascending);

    void Create() override;

    void Build();
    /// Starts the build that the refresh then goes on with, a few cards a frame.
    void BuildCards();
    /// The next few cards of a build under way; false once there is none, the lists then sorted out.
    bool BuildSomeCards();
    void BuildCard(Customization& item);
    void StopFollowingItems();
    void SortOutCards();
    void OnUnlockChanged(EquipmentCard& card);
    void OnUnlockPointsChanged(EquipmentCard& card);
    void OnCustomizationSelected(Customization& item);
    void EnableLayouts(bool value);
    void ActivateVisibleCards(const Cards& cards);
    void SortList(const Cards& cards, SortBy sortBy, bool ascending) const;
    void ResizeLists();

    Ref<ToggleGroup> ownedCardsList;
    Ref<Object> otherCardsList;
    Ref<EquipmentCard> cardTemplate;

    /// Between the two grids, in canvas units.
    float gap = 0;

    Ref<Grid> ownedCardsLayout;
    Ref<Grid> otherCardsLayout;
    Ref<Object> parent;
    Ref<TwoWayScrollRect> scroll;
    Cards ownedCards;
    Cards otherCards;
    Enums::Customization kind = Enums::Customization::Club;
    std::function<void()> done;
    bool countsForNotifications = true;
    Stage stage = Stage::Waiting;

    /// While cards are being built: the index of the next item, and whether the new count for the badges.
    std::optional<std::size_t> nextCard;
    bool cardsCountNew = false;

    /// The items' changes that the tab follows: for its cards while it has them, for the badges while not.
    std::vector<Subscription> itemSubscriptions;
    SortBy lastSortBy = SortBy::Rarity;
    bool lastSortByAscending = true;
    bool visible = false;
};

}  // namespace vantorel
