/*
 * Plays through the equipment screen in the running menu: moving between its tabs, equipping,
 * sorting, upgrading, new marks and a reset. A test prepares the player as the menu is entered,
 * taps cards and buttons by path, and reads the result from both the player and the objects on
 * screen. Entering again inside a test starts from what was saved, which shows whether a choice
 * lasts. One test goes on into a match to find the equipped items on the ball, and another hides
 * the menu and shows it again to follow the cards and badges.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/render/effects/Particles.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/render/world/Model.h"
#include "engine/render/world/SurfaceTexture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/course/ball/BallOutfit.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/HoleComponentsContainer.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/match/GameController.h"
#include "game/match/MatchController.h"
#include "game/match/OpponentController.h"
#include "game/onboarding/HintManager.h"
#include "game/ui/menus/equipment/ClubsSortWindow.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/menus/equipment/EquipmentScreen.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/MenuActivator.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/scrolling/TwoWayScrollRect.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using Kind = Enums::Customization;
using IDs = InGameNotifications::IDs;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char EQUIPMENT_TAB[] = "Buttons/Tab1";
constexpr char HOME_TAB[] = "Buttons/Tab2";

class EquipmentScreenTest : public MenuTest {
protected:
    /// With the clubs' and the hats' tabs open, or neither.
    void Enter(bool everything, const std::function<void()>& prepare = {}) {
        // 200 trophies open the clubs' tab and the pass opens the hats' tab; with neither, the
        // screen starts on the balls.
        EnterMenu(OnboardingStage::OnboardingFinished, [everything, prepare] {
            Player().Trophies = everything ? 200 : 0;
            Player().PassUnlocked = everything;
            // Runs last, so it can change what the flag has set: one test enters with false and
            // still grants the pass.
            if (prepare) {
                prepare();
            }
        });
        TapAndWait(EQUIPMENT_TAB);
    }

    static std::string Title() { return TextOf("TitleRibbon/Title"); }
    static Customization& Item(Kind kind, int index) { return *Player().CustomizationsOf(kind).at(index); }
    static int Badge(IDs id) { return InGameNotifications::I->GetNotificationCount(id); }

    static EquipmentCard& CardOf(const Customization& item) {
        // Found by the item's name below the pages, so the item needs a card there. After HideMenu
        // the cards are gone until ShowMenu brings them back.
        return *Find("Equipment/Pages/" + item.name).Get<EquipmentCard>();
    }

    static bool IsOutlined(const Customization& item) { return CardOf(item).Padding().Find("Outline")->IsActive(); }

    // The list is the card's parent object: "Owned" for what the player can equip, "Others" for
    // the rest.
    static std::string ListOf(const Customization& item) { return CardOf(item).GetObject().Parent()->name; }

    /// The names of the cards of a grid that show, in their order on screen.
    static std::vector<std::string> Shown(std::string_view grid) {
        std::vector<std::string> names;
        for (const auto& child : Find(grid).Children()) {
            if (child->IsActive()) {
                names.push_back(child->name);
            }
        }
        return names;
    }

    static bool ShowsText(const std::string& text) {
        const auto nodes = InterfaceNode::List();
        return std::ranges::any_of(nodes, [&text](const InterfaceNode& node) { return node.text == text; });
    }
};

TEST_F(EquipmentScreenTest, TheClubsAndTheHatsOpenWithTheFirstClubAndThePass) {
    for (const bool everything : {false, true}) {
        SCOPED_TRACE(everything);
        Enter(everything);
        EXPECT_EQ(Title(), everything ? "Clubs" : "Balls");
        EXPECT_EQ(Find("ClubsTab/Locked").IsActive(), !everything);
        EXPECT_EQ(Find("HatsTab/Locked").IsActive(), !everything);
        // A locked tab does not open: without the pass the title stays at Balls after this tap,
        // and without trophies after the next one too.
        TapAndWait("Page4");
        EXPECT_EQ(Title(), everything ? "Hats" : "Balls");
        TapAndWait("Page0");
        EXPECT_EQ(Title(), everything ? "Clubs" : "Balls");
        for (const auto& [page, title] :
             {std::pair("Page2", "Trails"), {"Page3", "Hole Effects"}, {"Page1", "Balls"}}) {
            TapAndWait(page);
            EXPECT_EQ(Title(), title);
        }
    }
}

TEST_F(EquipmentScreenTest, AListScrolledDownIsBackAtItsTopWhenThePlayerComesToTheScreenAgain) {
    Enter(true);
    TapAndWait("Page1");
    ScrollView& balls = *Find("BallsPage/List").Get<TwoWayScrollRect>();
    // Position 0 is the foot of the list and 1 its head.
    balls.SetVerticalPosition(0);
    driver->RunFrames(2);
    // If the balls fitted on one screen, the list could not leave its top and the last check would
    // prove nothing.
    ASSERT_LT(balls.NormalizedPosition().y, 0.5f) << "the balls fill more than a screen";
    TapAndWait(HOME_TAB);
    TapAndWait(EQUIPMENT_TAB);
    EXPECT_EQ(Title(), "Balls");
    EXPECT_NEAR(balls.NormalizedPosition().y, 1, 0.01f);
}

TEST_F(EquipmentScreenTest, ATapEquipsWhatIsOwnedAndNothingElseAndTheChoiceOutlivesTheGame) {
    // Completed here but not in the second Enter below, so the ball is still owned there because
    // the save says so.
    Enter(false, [] { Item(Kind::Ball, 3).Complete(); });
    const Customization& owned = Item(Kind::Ball, 3);
    const std::string missing = Shown("BallsPage/List/Content/Others").front();
    EXPECT_THAT(Shown("BallsPage/List/Content/Owned"), ElementsAre(Item(Kind::Ball, 0).name, owned.name));

    TapAndWait("Owned/" + owned.name);
    EXPECT_EQ(Player().GetCustomization(Kind::Ball), 3);
    EXPECT_TRUE(IsOutlined(owned));
    TapAndWait("Others/" + missing);
    EXPECT_EQ(Player().GetCustomization(Kind::Ball), 3);

    Enter(false);
    EXPECT_EQ(Player().GetCustomization(Kind::Ball), 3);
    EXPECT_TRUE(IsOutlined(Item(Kind::Ball, 3)));
    EXPECT_FALSE(IsOutlined(Item(Kind::Ball, 0)));
}

TEST_F(EquipmentScreenTest, WhatIsEquippedHereIsWornInTheNextMatchAndTheOpponentsWearTheirOwn) {
    // Positions in the player's list of each kind, the same numbers that GetCustomization gives
    // back.
    constexpr int LIFEGUARD = 7;
    constexpr int PUFFS = 2;
    constexpr int POOF = 2;
    constexpr int TOPPER = 2;
    // Without trophies, so that Play leads straight to the match; the hats come with the pass.
    Enter(false, [] {
        Player().PassUnlocked = true;
        Item(Kind::Ball, LIFEGUARD).Complete();
        Item(Kind::Trail, PUFFS).Complete();
        Item(Kind::HoleEffect, POOF).Complete();
        Item(Kind::Hat, TOPPER).Complete();
    });
    // The checks for Particles and against a Ribbon hold for this family, so the test stops here
    // if position 2 comes to mean another sort of trail.
    ASSERT_EQ(Item(Kind::Trail, PUFFS).look.family, "puffs");
    for (const auto& [page, item] : {std::pair("Page1", &Item(Kind::Ball, LIFEGUARD)),
                                     {"Page2", &Item(Kind::Trail, PUFFS)},
                                     {"Page3", &Item(Kind::HoleEffect, POOF)},
                                     {"Page4", &Item(Kind::Hat, TOPPER)}}) {
        TapAndWait(page);
        TapAndWait("Owned/" + item->name);
    }
    EXPECT_EQ(Player().GetCustomization(Kind::Ball), LIFEGUARD);
    EXPECT_EQ(Player().GetCustomization(Kind::Trail), PUFFS);
    EXPECT_EQ(Player().GetCustomization(Kind::HoleEffect), POOF);
    EXPECT_EQ(Player().GetCustomization(Kind::Hat), TOPPER);
    TapAndWait(HOME_TAB);
    TapAndWait("PlayPlace/Play");
    ASSERT_THAT(Windows(), ElementsAre("LevelEntryWindow"));
    // The first tap hurries the reels, and the next one starts the match.
    TapAndWait("StartMatch");
    ASSERT_TRUE(driver->WaitUntil([] { return !LevelEntryWindow::I->IsGenerating(); }, 10));
    TapAndWait("StartMatch");
    ASSERT_TRUE(driver->WaitUntil([] { return GameController::I->playing; }, 60));

    const BallOutfit& outfit = *PlayerController::I->outfit;
    EXPECT_EQ(outfit.renderer->material.texture, SurfaceTexture::Named("balls/" + Item(Kind::Ball, LIFEGUARD).name));
    ASSERT_TRUE(outfit.trail);
    EXPECT_TRUE(outfit.trail->GetInChildren<Particles>());
    EXPECT_FALSE(outfit.trail->GetInChildren<Ribbon>());
    ASSERT_TRUE(outfit.hat);
    EXPECT_EQ(outfit.hat->Parent(), outfit.hatParent.Get());

    ASSERT_THAT(MatchController::I->opponents, testing::Not(IsEmpty()));
    for (const Ref<OpponentController>& opponent : MatchController::I->opponents) {
        // Empty places and inactive opponents are passed over. The others need a texture and a
        // trail, whichever they are.
        if (!opponent || !opponent->GetObject().IsActive()) {
            continue;
        }
        const BallOutfit* worn = opponent->GetObject().GetInChildren<BallOutfit>();
        ASSERT_TRUE(worn) << opponent->GetObject().name;
        EXPECT_TRUE(worn->renderer->material.texture) << opponent->GetObject().name;
        EXPECT_TRUE(worn->trail) << opponent->GetObject().name;
    }

    // The hole plays the effect of its pattern, the clouds, which the default one has none of.
    ASSERT_EQ(Item(Kind::HoleEffect, POOF).look.pattern, "clouds");
    // Each round putts once and waits until the next shot is allowed or the ball is in, so the
    // loop ends at the hole or after MAX_SHOTS. The assertion after it tells the two apart.
    for (int shot = 0; shot < GameController::MAX_SHOTS && !LevelController::I->playerInHole; ++shot) {
        driver->Putt();
        driver->WaitUntil([] { return Driver::CanShoot() || LevelController::I->playerInHole; }, 20);
    }
    ASSERT_TRUE(LevelController::I->playerInHole);
    driver->Wait(0.1);
    const Object& effects = *HoleController::I->currentHoleComponents->holeEffectParent;
    ASSERT_EQ(effects.ChildCount(), 1);
    const auto particles = effects.Children().front()->GetAllInChildren<Particles>();
    EXPECT_TRUE(std::ranges::any_of(
        particles, [](const Particles* each) { return each->sprite == Sprite::Named("particle_clouds"); }));
}

TEST_F(EquipmentScreenTest, AnItemThatIsCompletedMovesUpWithABadgeThatClearsWhenItIsSeen) {
    Enter(false);
    // The ball is completed with the screen out of sight, so that the badge rises and stays until
    // the player comes back.
    TapAndWait(HOME_TAB);
    Customization& ball = **std::ranges::find_if(Player().CustomizationsOf(Kind::Ball), &Customization::IsAvailable);
    ASSERT_EQ(ListOf(ball), "Others");
    ball.SetUnlockPoints(ball.maxUnlockPoints);
    driver->Wait(0.5);
    EXPECT_EQ(ListOf(ball), "Owned");
    EXPECT_EQ(Badge(IDs::EqBall), 1);
    EXPECT_EQ(Badge(IDs::Equipment), 1);

    TapAndWait(EQUIPMENT_TAB);
    // With the clubs locked the screen opens on the balls, so coming back is enough for them to
    // count as seen.
    EXPECT_EQ(Badge(IDs::EqBall), 0);
    EXPECT_EQ(Badge(IDs::Equipment), 0);
    // The badge goes on arrival, but the card keeps its New mark while the player looks. Leaving
    // the screen takes it off.
    EXPECT_TRUE(CardOf(ball).Padding().Find("New")->IsActive());
    TapAndWait(HOME_TAB);
    EXPECT_FALSE(ball.IsNew());
    EXPECT_FALSE(CardOf(ball).Padding().Find("New")->IsActive());
}

TEST_F(EquipmentScreenTest, TheCardsGoForAMatchAndComeBackWithWhatItBroughtCountedOnce) {
    Enter(true, [] { Item(Kind::Ball, 3).Complete(); });
    TapAndWait(HOME_TAB);
    // Both counts are taken as they stand and later compared by difference, because the ball
    // completed at entry is already among them and other items may be.
    const int balls = Badge(IDs::EqBall);
    const int equipment = Badge(IDs::Equipment);
    ASSERT_GT(balls, 0) << "the ball completed before the launch is new";
    Customization& ball = **std::ranges::find_if(Player().CustomizationsOf(Kind::Ball), &Customization::IsAvailable);
    const auto cards = [] { return Find("Equipment/Pages").GetAllInChildren<EquipmentCard>().size(); };
    const auto withCards = cards();

    MenuActivator::I->HideMenu();
    driver->RunFrames(2);
    EXPECT_LT(cards(), withCards / 2) << "only the tabs' templates stay";
    EXPECT_FALSE(EquipmentScreen::I->GetCard(Kind::Ball, 0));
    // The ball's card is gone at this point, yet both counts have to rise by one.
    ball.SetUnlockPoints(ball.maxUnlockPoints);
    EXPECT_EQ(Badge(IDs::EqBall), balls + 1);
    EXPECT_EQ(Badge(IDs::Equipment), equipment + 1);

    MenuActivator::I->ShowMenu();
    driver->Wait(1);
    EXPECT_EQ(cards(), withCards);
    // The card that comes back shows the ball as new, but must not count it a second time.
    EXPECT_EQ(Badge(IDs::EqBall), balls + 1);
    EXPECT_EQ(Badge(IDs::Equipment), equipment + 1);
    EXPECT_EQ(ListOf(ball), "Owned");
    EXPECT_TRUE(CardOf(ball).Padding().Find("New")->IsActive());
    TapAndWait(EQUIPMENT_TAB);
    // With trophies the screen opens on the clubs, so the balls have to be tapped before they
    // count as seen.
    TapAndWait("Page1");
    EXPECT_EQ(Badge(IDs::EqBall), 0);
    // Seeing the balls takes off all of theirs: equipment + 1 less balls + 1 leaves equipment -
    // balls.
    EXPECT_EQ(Badge(IDs::Equipment), equipment - balls);
    TapAndWait("Owned/" + ball.name);
    EXPECT_EQ(Player().CustomizationsOf(Kind::Ball).at(Player().GetCustomization(Kind::Ball)), &ball);
    EXPECT_TRUE(IsOutlined(ball));
}

TEST_F(EquipmentScreenTest, TheSortWindowOrdersTheClubsAndKeepsLockedOnesLast) {
    Enter(true, [] {
        for (const int club : {1, 2}) {
            Player().Clubs()[club]->Complete();
        }
    });
    const std::vector<Club*> clubs = Player().Clubs();
    // Both clubs were completed one right after the other, so an hour is put between them to make
    // club 2 clearly the newest.
    clubs[2]->unlockTime = clubs[1]->unlockTime + std::chrono::hours(1);
    const std::string owned = "ClubsPage/List/Content/Owned";
    TapAndWait("SortButton");
    ASSERT_THAT(Windows(), ElementsAre("ClubsSortWindow"));

    TapAndWait("ByNewest");
    EXPECT_EQ(Shown(owned).front(), clubs[2]->name);
    TapAndWait("Order");
    EXPECT_EQ(Shown(owned).back(), clubs[2]->name);
    TapAndWait("ByRarity");
    EXPECT_THAT(Shown(owned), ElementsAre(clubs[0]->name, clubs[1]->name, clubs[2]->name));
    const auto others = Shown("ClubsPage/List/Content/Others");
    const auto firstLocked = std::ranges::find_if(
        others, [](const std::string& name) { return !Catalogue::I->Find<Club>(name)->Unlocked(); });
    // Everything from the first locked club to the end must be locked. A list without locked clubs
    // gives an empty range, which passes.
    EXPECT_TRUE(std::all_of(firstLocked, others.end(),
                            [](const std::string& name) { return !Catalogue::I->Find<Club>(name)->Unlocked(); }));
}

TEST_F(EquipmentScreenTest, SortingByRarityPutsTheListsInTheOrderItsIconShows) {
    const auto rarer = [] {
        const std::vector<Club*> clubs = Player().Clubs();
        return *std::ranges::find_if(clubs, [](const Club* club) { return club->rarity > Enums::Rarity::Common; });
    };
    Enter(true, [&rarer] { rarer()->Complete(); });
    const std::string owned = "ClubsPage/List/Content/Owned";
    TapAndWait("SortButton");
    // One tap on Order puts the rarer club first, and choosing rarity again then has to put it
    // last.
    TapAndWait("Order");
    ASSERT_EQ(Shown(owned).front(), rarer()->name);

    // The key is rarity already: only the direction turns back.
    ClubsSortWindow::I->SortByRarity();
    driver->RunFrames(2);
    EXPECT_TRUE(ClubsSortWindow::I->Ascending());
    EXPECT_EQ(Shown(owned).back(), rarer()->name);
}

TEST_F(EquipmentScreenTest, AnUpgradePaysOnceAndKeepsItsLevelWhenTheGameEndsDuringTheAnimation) {
    const TempFolder other;
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits);
        // The preparation sets coins and parts but not the level, so a second pass in the first
        // folder would begin with the club at level 2.
        launch.dataFolder = quits ? other.path : folder.path;
        Enter(true, [] {
            // Exactly the price: 80 coins and 20 parts take the first club from level 1 to 2 and
            // leave none of either.
            Player().Coins = 80;
            FirstClub().SetParts(20);
        });
        const int trophies = Player().Trophies;
        TapAndWait("Owned/Club_1");
        driver->Tap("Upgrade");
        // The animation is still running after a fifth of a second, yet coins, parts and trophies
        // have changed already. Quitting at this point therefore neither loses the upgrade nor
        // pays for it again.
        driver->Wait(0.2);
        EXPECT_EQ(Player().Coins, 0);
        EXPECT_EQ(Player().Trophies, trophies + 10);
        EXPECT_EQ(FirstClub().Parts(), 0);
        if (quits) {
            EnterMenu();
        } else {
            driver->Wait(0.5);
            EXPECT_THAT(Windows(), ElementsAre("EquipmentWindow")) << "held open by the animation";
            driver->Wait(2);
            EXPECT_EQ(TextOf("Reward/Text"), "Level 3 wins you 15");
        }
        EXPECT_EQ(FirstClub().level, 2);
        EXPECT_EQ(Player().Coins, 0);
        EXPECT_EQ(Player().Trophies, trophies + 10);
    }
    // The last pass ran in the folder of `other`, a local that is destroyed at the end of this
    // body, before the fixture's own members. The driver is therefore let go first.
    driver.reset();
}

TEST_F(EquipmentScreenTest, AnUpgradeSortsTheClubsAgainWhenTheyAreSortedByWhatCanBeUpgraded) {
    Enter(true, [] {
        Player().Coins = 80;
        FirstClub().SetParts(20);
        Player().Clubs()[1]->Complete();
    });
    const std::string second = Player().Clubs()[1]->name;
    const std::string owned = "ClubsPage/List/Content/Owned";
    TapAndWait("SortButton");
    TapAndWait("ByUpgradeable");
    TapAndWait("ClubsSort/Panel/Close");
    // Club_1 can be upgraded and stands last, so the order is ascending.
    EXPECT_THAT(Shown(owned), ElementsAre(second, "Club_1"));

    TapAndWait("Owned/Club_1");
    TapAndWait("Upgrade");
    driver->Wait(1);
    // The upgrade has used up coins and parts, so Club_1 no longer counts as upgradable and leaves
    // the last place. No sort button is tapped in between.
    EXPECT_THAT(Shown(owned), ElementsAre("Club_1", second));
}

TEST_F(EquipmentScreenTest, AnUpgradeOneCoinShortShowsWhyAndChangesNothing) {
    Enter(true, [] {
        // One below the price of 80, with parts enough, so the coins alone stop the upgrade.
        Player().Coins = 79;
        FirstClub().SetParts(20);
    });
    TapAndWait("Owned/Club_1");
    TapAndWait("Upgrade");
    EXPECT_TRUE(ShowsText(HintManager::GetHintText(81)));
    EXPECT_EQ(Player().Coins, 79);
    EXPECT_EQ(FirstClub().Parts(), 20);
    EXPECT_EQ(FirstClub().level, 1);
}

TEST_F(EquipmentScreenTest, TheClubWindowEquipsAnOwnedClubButNotAMissingOne) {
    Enter(true, [] { Player().Clubs()[1]->Complete(); });
    std::vector<Club*> clubs = Player().Clubs();
    const std::string missing = Shown("ClubsPage/List/Content/Others").front();
    ASSERT_FALSE(Catalogue::I->Find<Club>(missing)->IsComplete());

    TapAndWait("Others/" + missing);
    EXPECT_EQ(TextOf("Select/Face/Content/Text"), "Select");
    TapAndWait("Select");
    // A refusal leaves the window open, whereas equipping an owned club below closes it.
    EXPECT_THAT(Windows(), ElementsAre("EquipmentWindow"));
    EXPECT_EQ(Player().GetCustomization(Kind::Club), 0);
    // The reason shown depends on the club: hint 29 when it is unlocked but not complete, hint 28
    // when it is still locked.
    EXPECT_TRUE(ShowsText(HintManager::GetHintText(Catalogue::I->Find<Club>(missing)->Unlocked() ? 29 : 28)));
    TapAndWait("Club/Panel/Body/Balance");
    TapAndWait("Club/Panel/Close");

    TapAndWait("Owned/" + clubs[1]->name);
    EXPECT_EQ(TextOf("Select/Face/Content/Text"), "Select");
    TapAndWait("Select");
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(Player().GetCustomization(Kind::Club), 1);
    Enter(true);
    // The clubs are asked for again after the new launch, in place of the pointers taken before
    // it.
    clubs = Player().Clubs();
    EXPECT_EQ(Player().GetCustomization(Kind::Club), 1);
    TapAndWait("Owned/" + clubs[1]->name);
    EXPECT_EQ(TextOf("Select/Face/Content/Text"), "Selected");
}

TEST_F(EquipmentScreenTest, TheClubWindowTakesTheColourOfEachClubsRarityAndDropsThatOfTheClubBefore) {
    std::string rareName;
    Enter(true, [&rareName] {
        const std::vector<Club*> clubs = Player().Clubs();
        const auto rare = std::ranges::find(clubs, Enums::Rarity::Rare, &Club::rarity);
        ASSERT_NE(rare, clubs.end());
        (*rare)->Complete();
        // The name is kept rather than the pointer, to look the club up in the catalogue once the
        // menu is running.
        rareName = (*rare)->name;
    });
    for (const Club* club : {&FirstClub(), Catalogue::I->Find<Club>(rareName)}) {
        SCOPED_TRACE(club->name);
        TapAndWait("Owned/" + club->name);
        const std::string rarity{EnumName(club->rarity)};
        EXPECT_EQ(Find("Club/Panel/Body/Bag").Get<Image>()->sprite, Sprite::Named("club_well_" + ToLower(rarity)));
        for (const auto& bar : Find("Club/Panel/Body/Bag/Bars").Children()) {
            // Exactly the bars named after the rarity may show. The rare club comes second in the
            // same window, so bars left on from the first club would fail here.
            EXPECT_EQ(bar->IsActive(), bar->name == rarity) << bar->name;
        }
        // The cast relies on Color having the colours of the rarities under the same numbers as
        // Rarity.
        EXPECT_EQ(Find("Club/Panel/Body/Reward/Text").Get<Label>()->style,
                  Helper::I->GetFontMaterial(static_cast<Enums::Color>(club->rarity)));
        TapAndWait("Club/Panel/Close");
    }
}

TEST_F(EquipmentScreenTest, ThePassPackCompletesThisMonthsHatAndAResetHidesAllCardsButTheHats) {
    Enter(true, [] {
        Player().Clubs()[1]->Complete();
        Item(Kind::Ball, 3).Complete();
    });
    Hat& hat = *Catalogue::I->Find<Hat>(Player().CurrenPassUnlockHat());
    ASSERT_FALSE(hat.IsComplete());
    // This assignment is enough to complete the hat; no further call is made before the check.
    Player().PassPackClaimed = true;
    EXPECT_TRUE(hat.IsComplete());

    EquipmentScreen::I->ResetAll();
    driver->Wait(0.5);
    EXPECT_FALSE(Player().Clubs()[1]->Unlocked());
    EXPECT_FALSE(Item(Kind::Ball, 3).Unlocked());
    EXPECT_TRUE(FirstClub().IsComplete());
    // Both lists are empty, so the reset hides the balls' cards instead of moving them to Others.
    // Among the hats, the one that the pack completed stays.
    EXPECT_THAT(Shown("BallsPage/List/Content/Owned"), IsEmpty());
    EXPECT_THAT(Shown("BallsPage/List/Content/Others"), IsEmpty());
    EXPECT_THAT(Shown("HatsPage/List/Content/Owned"), ElementsAre(hat.name));
}

}  // namespace
}  // namespace vantorel
