/*
 * Builds the cards of one customization kind and keeps them in two lists, one for each grid.
 * Whatever changes the lists goes through UpdateLists and its routine Refresh, which calls the
 * given action, builds pending cards a slice a frame, sorts, resizes and then calls the action
 * again. Build uses that first call to start a build, and changes to an item's unlocking come back
 * into the same path through subscriptions made for its card. The stage links ReleaseCards to
 * RebuildCards, so that a rebuild neither starts twice nor counts badges again. Init has to come
 * first, since building reads the kind and the scroll view that it stores.
 */
#include "game/ui/menus/equipment/EquipmentTab.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/layout/Grid.h"
#include "game/data/EconomyTables.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/ToggleGroup.h"
#include "game/ui/toolkit/scrolling/TwoWayScrollRect.h"

namespace vantorel {
namespace {

using States = EquipmentCard::States;

/// A kind's whole list at once would hold its frame for some 10 ms.
constexpr int CARDS_A_FRAME = 16;

// Decides which grid a card goes to. A hat that the current pass unlocks belongs with the owned
// ones even while it is not complete.
bool IsOwned(const Customization& item) {
    return item.IsComplete() || TemporaryStorage::I->IsCurrentPassUnlockHat(item.name);
}

/// Shown only once it is unlocked.
bool IsHiddenWhileLocked(const Customization& item) {
    return !item.Unlocked() && (item.rarity == Enums::Rarity::Limited || item.showAsLimited);
}

/// Lower sorts first.
double KeyOf(const EquipmentCard& card, ClubsSortWindow::SortBy sortBy, bool ascending) {
    using SortBy = ClubsSortWindow::SortBy;
    const Customization& item = *card.GetCustomization();
    // Descending order negates the key instead of reversing the list, so cards with equal keys
    // keep their former order in both directions.
    const double sign = ascending ? 1 : -1;
    switch (sortBy) {
    case SortBy::Performance: {
        // Items other than clubs have no score and all get 0, which leaves them in the order they
        // had.
        const auto* club = dynamic_cast<const Club*>(&item);
        return sign * (club ? club->GetScore(false) : 0.0f);
    }
    case SortBy::Rarity:
        return sign * static_cast<double>(item.rarity);
    case SortBy::Newest:
        // Ascending puts the latest first.
        return -sign * static_cast<double>(item.unlockTime.time_since_epoch().count());
    case SortBy::Upgradeable:
        // Ascending gives an upgradable card 1 against 0 and so puts it behind the others;
        // descending gives it -1 and puts it first.
        return sign * (card.State() == States::Upgradable ? 1 : 0);
    }
    return 0;
}

}  // namespace

REGISTER_COMPONENT(EquipmentTab);

void EquipmentTab::Describe(Fields& fields) {
    fields.Require("ownedCardsList", ownedCardsList);
    fields.Require("otherCardsList", otherCardsList);
    fields.Require("cardTemplate", cardTemplate);
    fields.AddHandler("OnScroll", [this] { OnScroll(); });
}

void EquipmentTab::Create() {
    ownedCardsLayout = ownedCardsList->GetObject().Get<Grid>();
    otherCardsLayout = otherCardsList->Get<Grid>();
    parent = ownedCardsList->GetObject().Parent();
    Customization::OnCustomizationSelected.Subscribe(this, &EquipmentTab::OnCustomizationSelected);
    // The group's index is stored as the index of the item. That holds only because BuildSomeCards
    // hands the group its buttons before any card leaves the upper grid.
    ownedCardsList->OnChange.Subscribe(this,
                                       [this](int, int now) { TemporaryStorage::I->SetCustomization(kind, now); });
}

void EquipmentTab::Init(Enums::Customization customization, TwoWayScrollRect& parentScroll,
                        std::function<void()> whenDone, bool doNotCountForNotifications) {
    kind = customization;
    scroll = &parentScroll;
    done = std::move(whenDone);
    countsForNotifications = !doNotCountForNotifications;
    Build();
}

void EquipmentTab::Build() {
    // Refresh calls this twice and checks beforehand each time that the tab still exists, which
    // the plain `this` relies on. A rebuild comes through here too, so `done` runs again after it.
    const auto setUp = [this](bool finished) {
        if (!finished) {
            BuildCards();
            return;
        }
        ActivateVisibleCards(ownedCards);
        ActivateVisibleCards(otherCards);
        if (done) {
            done();
        }
    };
    UpdateLists(setUp, lastSortBy, lastSortByAscending);
}

// Works only from Built, a stage that starts with the build and not at its end, so a half-finished
// build can be released as well.
void EquipmentTab::ReleaseCards() {
    if (stage != Stage::Built) {
        return;
    }
    stage = Stage::Released;
    // A refresh that is still building finds no next card and leaves its loop, instead of adding
    // cards to the emptied lists.
    nextCard.reset();
    // The callbacks dereference their cards, so they must be cancelled before the cards are
    // destroyed. It also empties the list for the badge subscriptions made below.
    StopFollowingItems();
    for (const Cards* cards : {&ownedCards, &otherCards}) {
        for (const Ref<EquipmentCard>& card : *cards) {
            card->GetObject().Destroy();
        }
    }
    ownedCards.clear();
    otherCards.clear();
    if (!countsForNotifications) {
        return;
    }
    for (Customization* item : TemporaryStorage::I->CustomizationsOf(kind)) {
        itemSubscriptions.push_back(item->IsNewChanged.Subscribe(this, [item] {
            if (item->IsNew()) {
                EquipmentCard::CountAsNew(*item);
            }
        }));
    }
}

// Does nothing before the first build, while cards exist or when a rebuild has already been asked
// for. The stage Rebuilding lasts until BuildCards has read it.
void EquipmentTab::RebuildCards() {
    if (stage == Stage::Released) {
        stage = Stage::Rebuilding;
        Build();
    }
}

void EquipmentTab::StopFollowingItems() {
    // The member is emptied before the first cancellation, so the loop walks a list that nothing
    // else can change.
    for (const Subscription& subscription : std::exchange(itemSubscriptions, {})) {
        subscription.Cancel();
    }
}

void EquipmentTab::UpdateLists(Action action, SortBy sortBy, bool sortByAscending) {
    Helper::I->StartRoutine(Refresh(this, std::move(action), sortBy, sortByAscending));
}

// The routine is static and holds a Ref because the tab may be destroyed between two frames. After
// each wait the Ref has to be checked again before it is used.
Routine EquipmentTab::Refresh(Ref<EquipmentTab> tab, Action action, SortBy sortBy, bool ascending) {
    tab->EnableLayouts(true);
    co_await NextFrame();
    if (tab && action) {
        action(false);
    }
    // With 40 items the calls build 16, 16 and 8 cards, and the last one returns false, so the
    // build takes two more frames. A second refresh that runs meanwhile draws on the same
    // nextCard, so it too sorts only once no card is left to build.
    while (tab && tab->BuildSomeCards()) {
        co_await NextFrame();
    }
    co_await NextFrame();
    if (!tab) {
        co_return;
    }
    tab->SortList(tab->ownedCards, sortBy, ascending);
    tab->SortList(tab->otherCards, sortBy, ascending);
    // Refreshes that an item's change starts pass these two on, so they keep the order chosen
    // last.
    tab->lastSortBy = sortBy;
    tab->lastSortByAscending = ascending;
    co_await NextFrame();
    if (!tab) {
        co_return;
    }
    tab->ResizeLists();
    tab->ActivateVisibleCards(tab->ownedCards);
    tab->ActivateVisibleCards(tab->otherCards);
    co_await NextFrame();
    if (!tab) {
        co_return;
    }
    // A tab that shows keeps the cards where they were arranged, which costs nothing until the next refresh.
    tab->EnableLayouts(!tab->GetObject().IsActiveInHierarchy());
    if (action) {
        action(true);
    }
}

void EquipmentTab::BuildCards() {
    // What became new while the cards were away is on the badges already.
    cardsCountNew = countsForNotifications && stage != Stage::Rebuilding;
    // Must follow the line above, which still needs to see Rebuilding to keep the badges from
    // counting twice.
    stage = Stage::Built;
    StopFollowingItems();
    nextCard = 0;
}

bool EquipmentTab::BuildSomeCards() {
    if (!nextCard) {
        return false;
    }
    TemporaryStorage& player = *TemporaryStorage::I;
    const std::vector<Customization*>& items = player.CustomizationsOf(kind);
    // Another refresh may have ended meanwhile and switched the grids off.
    EnableLayouts(true);
    for (int built = 0; built < CARDS_A_FRAME && *nextCard < items.size(); ++built) {
        BuildCard(*items[(*nextCard)++]);
    }
    if (*nextCard < items.size()) {
        return true;
    }
    nextCard.reset();
    // The group takes its buttons while all the kind's cards are below it, so that its index is the item's.
    ownedCardsList->Init(player.GetCustomization(kind));
    // Comes after the group's Init, since moving cards to the other grid first would shift the
    // indexes of those that remain.
    SortOutCards();
    return false;
}

// Puts every card into the upper grid at first, whether its item is owned or not; SortOutCards
// moves the rest once the last card is built.
void EquipmentTab::BuildCard(Customization& item) {
    EquipmentCard& card = Instantiate(*cardTemplate, ownedCardsList->GetObject());
    card.GetObject().name = item.name;
    card.GetObject().SetActive(true);
    card.AllowLockedOverlay = true;
    // Setup runs with the setting of this build, and the card then takes the tab's own. In a
    // rebuild of a counting tab that means false during Setup and true afterwards.
    card.CountForNotifications = cardsCountNew;
    card.Setup(item, scroll);
    card.CountForNotifications = countsForNotifications;
    const Ref<EquipmentCard> shown = &card;
    itemSubscriptions.push_back(item.UnlockChanged.Subscribe(this, [this, shown] { OnUnlockChanged(*shown); }));
    itemSubscriptions.push_back(
        item.UnlockPointsChanged.Subscribe(this, [this, shown] { OnUnlockPointsChanged(*shown); }));
    ownedCards.push_back(shown);
}

// Walks backwards and inserts at the front, which keeps the items' order in the lower list. Of A,
// B, C, D with B and D not owned, D moves first and B then goes before it, giving B, D.
void EquipmentTab::SortOutCards() {
    for (auto card = ownedCards.end(); card != ownedCards.begin();) {
        --card;
        const Customization& item = *(*card)->GetCustomization();
        // This card stays in ownedCards though it is hidden, so OwnedCardCount and GetOwnedCard
        // include it.
        if (item.name == EconomyTables::NO_HAT_ITEM) {
            (*card)->GetObject().SetActive(false);
            continue;
        }
        if (IsOwned(item)) {
            continue;
        }
        const Ref<EquipmentCard> moved = *card;
        // Erasing returns the place after the removed card, and the decrement at the top of the
        // loop then steps to the one before it, so no card is skipped.
        card = ownedCards.erase(card);
        otherCards.insert(otherCards.begin(), moved);
        moved->GetObject().SetParent(*otherCardsList);
        moved->GetObject().SetActive(!IsHiddenWhileLocked(item));
    }
}

// Only shows a card that was hidden while locked. Moving it to the upper grid is left to
// OnUnlockPointsChanged.
void EquipmentTab::OnUnlockChanged(EquipmentCard& card) {
    const Customization& item = *card.GetCustomization();
    if (!item.Unlocked() || item.name == EconomyTables::NO_HAT_ITEM) {
        return;
    }
    const Ref<EquipmentCard> shown = &card;
    UpdateLists(
        [shown](bool finished) {
            if (!finished && shown) {
                shown->GetObject().SetActive(true);
            }
        },
        lastSortBy, lastSortByAscending);
}

// Moves a card up once its item is complete. Later points for the same item change nothing,
// because its card is no longer found in the lower list.
void EquipmentTab::OnUnlockPointsChanged(EquipmentCard& card) {
    const auto other = std::ranges::find(otherCards, &card, &Ref<EquipmentCard>::Get);
    if (!card.GetCustomization()->IsComplete() || other == otherCards.end()) {
        return;
    }
    // The lists change at once, the scene only at the refresh's second step, when the grids are
    // switched on. The card may have been released by then, hence the Refs.
    otherCards.erase(other);
    ownedCards.emplace_back(&card);
    const Ref<EquipmentCard> moved = &card;
    const Ref<Object> list = &ownedCardsList->GetObject();
    UpdateLists(
        [moved, list](bool finished) {
            if (!finished && moved && list) {
                moved->GetObject().SetParent(*list);
            }
        },
        lastSortBy, lastSortByAscending);
}

// The event is shared by all kinds, so an item that has no card in this upper grid is ignored.
void EquipmentTab::OnCustomizationSelected(Customization& item) {
    const auto card = std::ranges::find(ownedCards, &item, [](const auto& each) { return each->GetCustomization(); });
    if (card != ownedCards.end()) {
        ownedCardsList->Toggle(**card);
    }
}

void EquipmentTab::LockAllCustomizations() {
    UpdateLists(
        [this](bool finished) {
            if (finished) {
                return;
            }
            while (!ownedCards.empty()) {
                // Taking from the back and inserting at the front keeps the order: A, B above and
                // C below become A, B, C.
                const Ref<EquipmentCard> card = ownedCards.back();
                ownedCards.pop_back();
                card->GetObject().SetParent(*otherCardsList);
                otherCards.insert(otherCards.begin(), card);
            }
            for (const Ref<EquipmentCard>& card : otherCards) {
                card->GetObject().SetActive(false);
            }
        },
        SortBy::Rarity, true);
}

// Searches in the order of ownership, not in the order shown, and finds nothing for kinds other
// than clubs.
EquipmentCard* EquipmentTab::GetUpgradableCard() const {
    const int coins = TemporaryStorage::I->Coins;
    for (const Ref<EquipmentCard>& card : ownedCards) {
        const auto* club = dynamic_cast<const Club*>(card->GetCustomization());
        if (club && card->State() == States::Upgradable && coins >= club->UpgradePrice()) {
            return card;
        }
    }
    return nullptr;
}

void EquipmentTab::SetVisible(bool value) {
    visible = value;
    OnScroll();
}

void EquipmentTab::OnScroll() {
    ActivateVisibleCards(ownedCards);
    ActivateVisibleCards(otherCards);
}

void EquipmentTab::EnableLayouts(bool value) {
    ownedCardsLayout->SetEnabled(value);
    otherCardsLayout->SetEnabled(value);
}

// Switches only the card's inner padding. The card itself stays active, so the grid keeps its
// place and ResizeLists still counts it.
void EquipmentTab::ActivateVisibleCards(const Cards& cards) {
    // Only the height counts, since the pagers move whole pages aside.
    const float screenHeight = Interface::ScreenSize().y;
    for (const Ref<EquipmentCard>& card : cards) {
        const Rect bounds = ScreenBounds(card->GetObject());
        // On a screen 1000 high, a card from -50 to 150 shows, while one from 1000 to 1200 does
        // not, since touching the edge is not enough.
        card->Padding().SetActive(visible && bounds.max.y > 0 && bounds.min.y < screenHeight);
    }
}

void EquipmentTab::SortList(const Cards& cards, SortBy sortBy, bool ascending) const {
    // Sorts a copy and changes only the order of the siblings, so the list itself stays in the
    // order that GetOwnedCard promises.
    Cards sorted = cards;
    std::ranges::stable_sort(sorted, [sortBy, ascending](const auto& one, const auto& other) {
        const bool oneLocked = one->State() == States::Locked;
        const bool otherLocked = other->State() == States::Locked;
        // Locked cards come after the others in either direction; the chosen key decides only
        // within each group.
        if (oneLocked != otherLocked) {
            return otherLocked;
        }
        return KeyOf(*one, sortBy, ascending) < KeyOf(*other, sortBy, ascending);
    });
    for (int index = 0; index < std::ssize(sorted); ++index) {
        sorted[static_cast<std::size_t>(index)]->GetObject().SetSiblingIndex(index);
    }
}

void EquipmentTab::ResizeLists() {
    const auto resize = [this](Object& list, const Grid& grid) {
        const auto active = std::ranges::count_if(list.Children(), [](const auto& child) { return child->IsActive(); });
        const int columns = grid.ColumnCount();
        // Rounds up to whole rows: 7 active cards in 3 columns give (7 + 2) / 3 = 3.
        const int rows = static_cast<int>((active + columns - 1) / columns);
        const float height = grid.cellSize.y;
        const float scale = cardTemplate->GetObject().scale.y;
        // Cards are drawn scaled within full-size cells, so the last row needs only its scaled
        // height. With cells of 200, a scale of 0.8, a spacing of 20 and 3 rows this gives 480 +
        // 60 * 2 = 600. With no rows the second part turns negative, and the lower bound makes the
        // height 0.
        list.size.y = std::max(0.0f, height * scale * static_cast<float>(rows) +
                                         (grid.spacing.y + height - height * scale) * static_cast<float>(rows - 1));
    };
    resize(ownedCardsList->GetObject(), *ownedCardsLayout);
    resize(*otherCardsList, *otherCardsLayout);
}

}  // namespace vantorel
