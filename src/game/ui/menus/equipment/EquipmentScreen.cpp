/*
 * Runs the tabs of the equipment menu: which of them are open, which one is drawn, and when their
 * cards exist. Create picks the first tab, and Start measures the layout, fills the tabs and
 * subscribes to the events that later change the bar, the club order and the pass hat. A scroll
 * between tabs goes through OnTabScrollStarted, which settles the tab being left, and then
 * OnTabScrollEnded, which settles the new one. One index serves as tab, kind, title and list
 * position, so all of these must keep the same order.
 */
#include "game/ui/menus/equipment/EquipmentScreen.h"

#include "engine/platform/SaveFile.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/equipment/ClubsSortWindow.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/menus/equipment/EquipmentTab.h"
#include "game/ui/menus/equipment/EquipmentWindow.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/MenuActivator.h"
#include "game/ui/toolkit/buttons/MiddleButton.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/scrolling/TwoWayScrollRect.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

using Kind = Enums::Customization;
using IDs = InGameNotifications::IDs;

constexpr float BAR_DELAY = 1;
constexpr float LIST_TOP = 1;

/// The menu's first frames back from a match are its heaviest to draw; the cards come back once they are over.
constexpr float CARDS_BACK_DELAY = 0.5f;

int TabOf(Kind kind) {
    return static_cast<int>(kind);
}

// Counts on from EqClub, so the badge IDs of the kinds must follow each other in tab order: tab 0
// gives EqClub itself and tab 2 the ID two places later.
IDs BadgeOf(int tab) {
    return static_cast<IDs>(static_cast<int>(IDs::EqClub) + tab);
}

}  // namespace

REGISTER_COMPONENT(EquipmentScreen);

void EquipmentScreen::Describe(Fields& fields) {
    fields.Require("title", title);
    fields.Require("tabBar", tabBar);
    fields.Require("screens", screens);
    fields.Require("scrollRects", scrollRects);
    fields.Require("tabs", tabs);
    fields.Require("clubSortButton", clubSortButton);
    fields.Require("barClubIcon", barClubIcon);
    fields.Require("barClubLockIcon", barClubLockIcon);
    fields.Require("barHatIcon", barHatIcon);
    fields.Require("barHatLockIcon", barHatLockIcon);
    fields.Require("debugButtons", debugButtons);
    fields.AddHandler("ResetAll", [this] { ResetAll(); });
}

void EquipmentScreen::Create() {
    I = this;
    clubSortButton->OnTap.Subscribe(this, [] { SharedWindowManager::Open<ClubsSortWindow>(); });
    tabBar->OnScrollStarted.Subscribe(this, [this](int) { OnTabScrollStarted(); });
    tabBar->OnButtonPressed.Subscribe(this, &EquipmentScreen::OnTabScrollEnded);
    // The club tab stays closed until the first club is unlocked, so the screen opens on the balls
    // instead. This has to come before the title, the sort button and the visible tab are set, as
    // they all read DefaultTab.
    if (!TemporaryStorage::I->FirstClubUnlocked()) {
        tabBar->DefaultTab = TabOf(Kind::Ball);
    }
    title->text = Helper::Translate(titles.at(static_cast<std::size_t>(tabBar->DefaultTab)));
    clubSortButton->GetObject().SetActive(tabBar->DefaultTab == TabOf(Kind::Club));
    tabs.at(static_cast<std::size_t>(tabBar->DefaultTab))->SetVisible(true);
    debugButtons->SetActive(DevelopMenuController::DebugMode);
}

void EquipmentScreen::Start() {
    // The top edge of the pages: at position 0, with height 1000 and pivot 0.5, it is 500. It is
    // measured before ShowBar can move that edge, since both of ShowBar's layouts are worked out
    // from it.
    defaultContentHeight = screens->position.y + screens->size.y * (1 - screens->pivot.y);
    StartRoutine(SetupCards(false));
    UpdateBar();
    HomeScreen::I->mainBar->OnScrollStarted.Subscribe(this, [this](int) { UpdateBar(); });
    OnboardingController::I->OnboardingStageChanged.Subscribe(this, [this](auto) { UpdateBar(); });
    ClubsSortWindow::I->Init(ClubsSortWindow::SortBy::Rarity, true);
    ClubsSortWindow::I->OnSortRequested.Subscribe(this, &EquipmentScreen::SortClubs);
    if (EquipmentWindow::I) {
        EquipmentWindow::I->OnUpdated.Subscribe(this, [this](bool upgraded) {
            using SortBy = ClubsSortWindow::SortBy;
            // An upgrade can move a club only under these two keys; under another, such as Rarity,
            // the list is left as it stands.
            const SortBy key = ClubsSortWindow::I->SortByValue();
            if (upgraded && (key == SortBy::Performance || key == SortBy::Upgradeable)) {
                SortClubs();
            }
        });
    }
    TemporaryStorage::I->OnPassPackClaimed.Subscribe(this, [this](bool) { CompletePassHat(); });
    if (MenuActivator::I) {
        // Nobody sees the cards during a match, and they hold some 8 MiB.
        MenuActivator::I->ShownChanged.Subscribe(this, [this](bool shown) {
            if (shown) {
                // Brings back what the loop below released when the menu was hidden. The tabs had
                // their Init in Start, so they are rebuilt here and not set up anew.
                Delay(CARDS_BACK_DELAY, [this] { StartRoutine(SetupCards(true)); });
                return;
            }
            for (const Ref<EquipmentTab>& tab : tabs) {
                tab->ReleaseCards();
            }
        });
    }
}

void EquipmentScreen::SwitchTab(Kind kind) {
    tabBar->SwitchScreen(TabOf(kind), true);
}

EquipmentCard* EquipmentScreen::GetCard(Kind kind, int index) const {
    const EquipmentTab& tab = Tab(kind);
    // A negative index gives null too. The card belongs to its tab, which lets its cards go for a
    // match, so do not keep the pointer across one.
    return index >= 0 && index < tab.OwnedCardCount() ? &tab.GetOwnedCard(index) : nullptr;
}

EquipmentCard* EquipmentScreen::GetUpgradableClubCard() const {
    return Tab(Kind::Club).GetUpgradableCard();
}

void EquipmentScreen::ScreenEntered() {
    const int tab = tabBar->GetCurrentScreen();
    const auto& items = TemporaryStorage::I->CustomizationsOf(static_cast<Kind>(tab));
    // The shared badge also counts the other tabs, so it is lowered by this tab's new items alone:
    // with 3 new balls and 2 new trails, entering the balls leaves 2. The count needs the IsNew
    // flags, so it must be taken before ScreenLeft clears them.
    const auto fresh = std::ranges::count_if(items, &Customization::IsNew);
    InGameNotifications::I->ClearNotifications(BadgeOf(tab));
    InGameNotifications::I->ClearNotifications(IDs::Equipment, static_cast<int>(fresh));
}

// The flags go when the tab is left and not when it is entered, so that items still count as new
// while the player looks at them.
void EquipmentScreen::ScreenLeft() {
    for (Customization* item : TemporaryStorage::I->CustomizationsOf(static_cast<Kind>(tabBar->GetCurrentScreen()))) {
        if (item->IsNew()) {
            item->SetIsNew(false);
        }
    }
}

void EquipmentScreen::ScrollToTop(bool current) {
    const int tab = current ? tabBar->GetCurrentScreen() : tabBar->GetPreviousScreen();
    // An index without a list is ignored.
    if (tab >= 0 && tab < std::ssize(scrollRects)) {
        scrollRects[static_cast<std::size_t>(tab)]->SetVerticalPosition(LIST_TOP);
    }
}

void EquipmentScreen::ResetAll() {
    TemporaryStorage& player = *TemporaryStorage::I;
    for (Customization* item : Catalogue::I->allCustomizations) {
        // Items that the player owned from the start keep their unlock, parts and level.
        if (Contains(player.defaultCustomizations, item->name)) {
            continue;
        }
        item->SetUnlocked(false);
        item->SetUnlockPoints(0);
        if (auto* club = dynamic_cast<Club*>(item)) {
            club->SetParts(0);
            // Level and stats are emptied before level 1 is applied, so that nothing gained at
            // higher levels carries over. The save is written last and so stores the level that
            // results.
            club->level = 0;
            club->stats = {};
            club->UpgradeToLevel(1);
            SaveFile::I->SetInt(fmt::format("club_{}_level", club->name), club->level);
        }
    }
    for (const Kind kind : {Kind::Club, Kind::Ball, Kind::Trail, Kind::HoleEffect}) {
        Tab(kind).LockAllCustomizations();
    }
}

// One tab's cards a frame: all five at once held up a frame of the launch by some 25 ms.
Routine EquipmentScreen::SetupCards(bool again) {
    // The tabs fill over several frames, in order, so the later ones have no new cards yet when
    // the first is ready. The index is also cast to the kind, which ties the order of tabs and
    // scrollRects to the enum.
    for (std::size_t tab = 0; tab < TAB_COUNT; ++tab) {
        if (again) {
            tabs.at(tab)->RebuildCards();
        } else {
            tabs.at(tab)->Init(static_cast<Kind>(tab), *scrollRects.at(tab));
        }
        co_await NextFrame();
    }
}

void EquipmentScreen::UpdateBar() {
    const std::optional<OnboardingStage> saved = OnboardingController::I->LastStage();
    const bool showBar = saved && *saved >= OnboardingStage::TrophyRoad;
    // The choice is made now and captured by value; the bar itself follows a second later. The
    // allowed tabs below are set at once, ahead of it.
    Delay(BAR_DELAY, [this, showBar] { ShowBar(showBar); });
    // With the bar hidden, the allowed tabs stay as they were last set.
    if (!showBar) {
        return;
    }
    TemporaryStorage& player = *TemporaryStorage::I;
    if (DevelopMenuController::DebugMode) {
        SetAllowedScreens({0, 1, 2, 3, 4});
    } else if (OnboardingController::I->Stage() == OnboardingStage::Customization) {
        // During this lesson the balls are the only tab to go to.
        SetAllowedScreens({TabOf(Kind::Ball)});
    } else {
        // Clubs and hats join once the player has them: with a club but no pass the list is 1, 2,
        // 3, 0.
        std::vector<int> allowed{TabOf(Kind::Ball), TabOf(Kind::Trail), TabOf(Kind::HoleEffect)};
        if (player.FirstClubUnlocked()) {
            allowed.push_back(TabOf(Kind::Club));
        }
        if (player.PassUnlocked) {
            allowed.push_back(TabOf(Kind::Hat));
        }
        SetAllowedScreens(std::move(allowed));
    }
}

void EquipmentScreen::ShowBar(bool show) {
    Object& bar = tabBar->GetObject();
    if (bar.IsActive() == show) {
        return;
    }
    bar.SetActive(show);
    // With a default top of 500 and a bar 120 high, the pages reach up to 620 while the bar is
    // hidden. Both values are absolute, so repeated switches do not add up.
    SetContentTop(show ? defaultContentHeight : defaultContentHeight + bar.size.y);
}

void EquipmentScreen::SetAllowedScreens(std::vector<int> screenIndexes) {
    tabBar->SetAllowedScreens(std::move(screenIndexes));
    TemporaryStorage& player = *TemporaryStorage::I;
    // The lock icons follow the player's progress and not the list passed in.
    const bool hasClub = player.FirstClubUnlocked();
    barClubIcon->SetActive(hasClub);
    barClubLockIcon->SetActive(!hasClub);
    barHatIcon->SetActive(player.PassUnlocked);
    barHatLockIcon->SetActive(!player.PassUnlocked);
}

void EquipmentScreen::SortClubs() {
    Tab(Kind::Club).UpdateLists({}, ClubsSortWindow::I->SortByValue(), ClubsSortWindow::I->Ascending());
}

void EquipmentScreen::CompletePassHat() {
    TemporaryStorage& player = *TemporaryStorage::I;
    const auto& hats = player.CustomizationsOf(Kind::Hat);
    const auto hat = std::ranges::find(hats, player.CurrenPassUnlockHat(), &Customization::name);
    // The event's own value is not used; PassPackClaimed is read here instead. Nothing changes
    // while the pack is unclaimed or when no hat bears the season's name.
    if (hat == hats.end() || !dynamic_cast<Hat*>(*hat) || !player.PassPackClaimed) {
        return;
    }
    (*hat)->SetUnlockPoints((*hat)->maxUnlockPoints);
    (*hat)->SetUnlocked(true);
}

void EquipmentScreen::OnTabScrollStarted() {
    // Must run while the tab bar still reports the tab being left as the current one.
    ScreenLeft();
    for (const Ref<EquipmentTab>& tab : tabs) {
        // A scroll can pass over tabs in between, as from Clubs to Effects, so all are drawn until
        // it ends.
        tab->SetVisible(true);
    }
}

void EquipmentScreen::OnTabScrollEnded(int to) {
    title->text = Helper::Translate(titles.at(static_cast<std::size_t>(to)));
    clubSortButton->GetObject().SetActive(to == TabOf(Kind::Club));
    // Rewinds the list that was just left, so it starts at the top on the next visit.
    ScrollToTop(false);
    // In the club upgrade lesson the badges are left uncleared.
    if (OnboardingController::I->Stage() != OnboardingStage::ClubUpgrade) {
        ScreenEntered();
    }
    for (std::size_t tab = 0; tab < TAB_COUNT; ++tab) {
        tabs[tab]->SetVisible(std::cmp_equal(tab, to));
    }
}

void EquipmentScreen::SetContentTop(float top) {
    // The bottom edge stays fixed and must be worked out before the size changes. With position 0,
    // height 1000 and pivot 0.5 it is -500; a top of 620 then gives height 1120 and position 60.
    const float bottom = screens->position.y - screens->size.y * screens->pivot.y;
    screens->size.y = top - bottom;
    screens->position.y = bottom + screens->size.y * screens->pivot.y;
}

}  // namespace vantorel
