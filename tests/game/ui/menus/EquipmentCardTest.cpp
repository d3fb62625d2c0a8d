/*
 * Binds an equipment card to clubs, balls and hats and checks that its label, bar, state and badge
 * follow the item. The card is a copy of one from the level entry, placed among the windows, and a
 * bare list stands ready for the tests that bind with a scroll rect. Items are mostly changed
 * after Setup with no further call to the card, so the checks rest on the card taking up the
 * change by itself.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/menus/equipment/EquipmentStatsProgressBar.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/scrolling/TwoWayScrollRect.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using Kind = Enums::Customization;
using States = EquipmentCard::States;

class EquipmentCardTest : public MenuTest {
protected:
    void SetUp() override {
        EnterMenu();
        card = &Instantiate(*Find("LevelEntry/Club").Get<EquipmentCard>(), Find("Windows"));
        Object& view = Find("Windows").AddChild("List");
        view.AddChild("Content");
        list = &view.Add<TwoWayScrollRect>();
    }

    std::string Progress() const { return Part("Progress").Get<Label>()->text; }
    Object& Part(std::string_view name) const { return *card->GetObject().Find(name); }
    // The right anchor of the mask is the filled share of the bar, from 0 to 1.
    float Filled() const { return Part("Mask").anchorMax.x; }

    Ref<EquipmentCard> card;
    Ref<TwoWayScrollRect> list;
};

TEST_F(EquipmentCardTest, ACosmeticGoesFromLockedToOwnedUnlessItIsHeld) {
    Customization& ball = *Player().CustomizationsOf(Kind::Ball).back();
    ball.SetUnlocked(false);
    ball.maxUnlockPoints = 10;
    card->Setup(ball);
    EXPECT_EQ(Progress(), "Locked");
    // Measured while the card is locked, to compare with the smaller card of an owned ball.
    const float largeHeight = card->GetObject().size.y;

    ball.SetUnlocked(true);
    ball.SetUnlockPoints(4);
    EXPECT_EQ(Progress(), "4/10");
    EXPECT_FLOAT_EQ(Filled(), 0.4f);

    card->SetHoldState(true);
    // The tenth point completes the ball, but the held card stays at NotOwned and moves to Owned
    // when the hold is lifted.
    ball.SetUnlockPoints(10);
    EXPECT_EQ(card->State(), States::NotOwned);
    card->SetHoldState(false);
    EXPECT_EQ(card->State(), States::Owned);
    EXPECT_LT(card->GetObject().size.y, largeHeight);
    EXPECT_FALSE(Part("Lock").IsActive());
}

TEST_F(EquipmentCardTest, AClubShowsTheRangeOfItsPresentLevel) {
    Club& club = FirstClub();
    card->Setup(club);
    club.SetParts(15);
    // 15 parts fill three quarters, so level 1 asks for 20. At level 2 the same 15 count against
    // 30 and the bar falls to half.
    EXPECT_FLOAT_EQ(Filled(), 0.75f);

    club.level = 2;
    club.SetParts(15);
    EXPECT_EQ(Progress(), "15/30");
    EXPECT_FLOAT_EQ(Filled(), 0.5f);
    club.SetParts(30);
    EXPECT_EQ(card->State(), States::Upgradable);

    club.level = Club::TopLevel();
    club.SetParts(0);
    EXPECT_EQ(card->State(), States::Max);
    EXPECT_FALSE(Part("LevelBadge").IsActive());
}

TEST_F(EquipmentCardTest, ACardThatIsBoundAgainForgetsItsFormerItem) {
    Club& other = *Player().Clubs().back();
    other.Complete();
    other.level = 3;
    other.SetParts(10);
    // The equipment screen's own cards would count as well.
    for (EquipmentCard* listed : Find("Equipment").GetAllInChildren<EquipmentCard>(Search::IncludeInactive)) {
        listed->CountForNotifications = false;
    }
    card->CountForNotifications = true;
    card->Setup(FirstClub(), list);
    card->Setup(other, list);
    // 10 parts at level 3 fill a quarter of 40.
    EXPECT_FLOAT_EQ(Filled(), 0.25f);

    const auto badge = [] { return InGameNotifications::I->GetNotificationCount(InGameNotifications::IDs::EqClub); };
    other.SetIsNew(false);
    const int before = badge();
    other.SetIsNew(true);
    // This toggle would move the count if the card still answered to its first club. The one new
    // mark of `other` has to give exactly before + 1.
    FirstClub().SetIsNew(!FirstClub().IsNew());
    EXPECT_EQ(badge(), before + 1);

    card->OverrideLevel(7);
    other.SetParts(11);
    EXPECT_EQ(Progress(), "Level 7");
}

TEST_F(EquipmentCardTest, ATapEquipsWhatIsOwnedAndTakesOffTheHatThatIsWorn) {
    const auto& hats = Player().CustomizationsOf(Kind::Hat);
    std::vector<Customization*> selected;
    Customization::OnCustomizationSelected.Subscribe(this, [&](Customization& item) { selected.push_back(&item); });
    card->Setup(*hats.back(), list);
    card->OnTap.Raise();
    EXPECT_THAT(selected, testing::IsEmpty());

    hats.back()->Complete();
    card->OnTap.Raise();
    // The hat is now worn, so the next tap selects the first hat of the list in its place.
    Player().SetCustomization(Kind::Hat, static_cast<int>(hats.size()) - 1);
    card->OnTap.Raise();
    EXPECT_THAT(selected, testing::ElementsAre(hats.back(), hats.front()));
}

TEST_F(EquipmentCardTest, TheSeasonsHatWearsACrownAndAClockInPlaceOfTheLock) {
    card->Setup(*Catalogue::I->Find<Hat>(Player().CurrenPassUnlockHat()));
    EXPECT_FALSE(Part("Lock").IsActive());
    EXPECT_TRUE(Part("Crown").IsActive());
    // Two frames let the clock write its text before it is read.
    driver->RunFrames(2);
    EXPECT_THAT(Part("Clock/Time").Get<Label>()->text, testing::StartsWith("20d"));
}

TEST_F(EquipmentCardTest, AStatBarGrowsBeyondItsMaximumForAPreview) {
    Find("LevelEntry/Power/Bar").Get<EquipmentStatsProgressBar>()->Init(Enums::Rarity::Rare, 3, 3, 2);
    const auto colorOf = [](const char* unit) {
        return Find("LevelEntry/Power").Find(unit)->Child(0).Get<Image>()->color;
    };
    // Counted from Unit0, 3 units and a preview of 2 make five, up to Unit4, although the maximum
    // is 3. Unit2 is the last of the present value and Unit3 the first of the preview, hence the
    // two colours.
    EXPECT_TRUE(Find("LevelEntry/Power/Unit4").IsActive());
    EXPECT_FALSE(Find("LevelEntry/Power/Unit5").IsActive());
    EXPECT_NE(colorOf("Unit2"), colorOf("Unit3"));
    driver->Wait(1);
    EXPECT_EQ(Find("LevelEntry/Power/Unit4/Point").scale, Vec3(1));
}

}  // namespace
}  // namespace vantorel
