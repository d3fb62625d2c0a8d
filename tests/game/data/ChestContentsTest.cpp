/*
 * Checks what chests hold, by drawing many of them over the small test catalogue. Building a chest
 * settles whether it brings a new club, GetNextSlot hands out its slots one by one, and nothing
 * reaches the player until a slot is credited or the chest is claimed silently. Trophies, unlocked
 * clubs, the onboarding stage and the count of chests without a new club all steer the draw, so
 * the tests set these before they build a chest.
 */
#include "game/data/SmallGameTest.h"

namespace vantorel {
namespace {

using namespace testing;

class ChestContents : public SmallGameTest {
protected:
    static constexpr int TRIALS = 200;

    void SetUp() override { Launch(); }

    // Takes the chest by value, so the caller's chest keeps its place and its slots can still be
    // drawn.
    static std::vector<Chest::Slot> Draw(Chest chest) {
        std::vector<Chest::Slot> slots;
        while (const auto slot = chest.GetNextSlot()) {
            slots.push_back(*slot);
        }
        return slots;
    }

    // The new club is known from the chest's progress before any slot is drawn.
    static std::string NewClub(const Chest& chest) {
        const Club* club = chest.GetProgress().newClub;
        return club ? club->name : "none";
    }
};

TEST_F(ChestContents, ACommonChestHalvesItsPiecesAndHoldsNoClubBeforeClubsOpen) {
    // Unlocking a club is not enough: without the trophies for clubs, no slot may hold one.
    Get("Club_7").SetUnlocked(true);
    std::set<int> commonPieces;
    for (int trial = 0; trial < TRIALS; ++trial) {
        const auto slots = Draw(Chest(Rarity::Common));
        ASSERT_EQ(slots.size(), 2);
        for (const auto& [item, parts] : slots) {
            EXPECT_EQ(dynamic_cast<Club*>(item), nullptr);
            EXPECT_TRUE(item->IsAvailable());
            if (item->rarity == Rarity::Common) {
                commonPieces.insert(parts);
            }
        }
    }
    // The set is sorted, so its ends are the fewest and the most pieces seen over all trials.
    EXPECT_EQ(*commonPieces.begin(), 35);
    EXPECT_EQ(*commonPieces.rbegin(), 50);
    EXPECT_EQ(storage->Coins, 1000);
}

TEST_F(ChestContents, TheLastSlotIsRaisedAndOneSlotAvoidsClubs) {
    storage->Trophies = CLUB_TROPHIES;
    for (int trial = 0; trial < TRIALS; ++trial) {
        const Chest chest(Rarity::Epic);
        const auto slots = Draw(chest);
        ASSERT_EQ(slots.size(), 4);
        EXPECT_EQ(slots.back().customization->rarity, Rarity::Rare);
        EXPECT_NE(slots[chest.GetProgress().guaranteedNonClubSlot].customization->name, "Club_1");
    }
    // After 200 chests the club still has no parts, since drawing slots credits nothing.
    EXPECT_EQ(Get<Club>("Club_1").Parts(), 0);

    const auto partsAfterManyChests = [this](int skinChance) {
        host.chestSkinChance = skinChance;
        for (int trial = 0; trial < 4; ++trial) {
            Chest(Rarity::Epic).SilentClaim();
        }
        return Get<Club>("Club_1").Parts();
    };
    // The order matters, because parts add up over both calls: with a skin chance of 100 the club
    // must still have none, and only then may the chance of 0 bring some.
    EXPECT_EQ(partsAfterManyChests(100), 0);
    EXPECT_GT(partsAfterManyChests(0), 0);
}

TEST_F(ChestContents, BadLuckEndsWithANewClubInTheLastSlot) {
    storage->Trophies = CLUB_TROPHIES;
    Get("rare_club").SetUnlocked(true);
    int lucky = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        // Set again in each trial, because building chests moves the count on. The first chest is
        // then left to luck, while the second must hold the club, even if the first did, since
        // neither was claimed.
        storage->ChestsSinceNewClub = 14;
        lucky += NewClub(Chest(Rarity::Rare)) == "rare_club" ? 1 : 0;
        EXPECT_EQ(NewClub(Chest(Rarity::Rare)), "rare_club");
    }
    // Luck alone should bring the club in 3 to 29 of the 200 trials.
    EXPECT_THAT(lucky, AllOf(Gt(2), Lt(30)));

    Chest(Rarity::Rare).SilentClaim();
    EXPECT_TRUE(Get("rare_club").IsComplete());
    EXPECT_FALSE(save.Has("chests_opened"));
    EXPECT_EQ(storage->Coins, 1300);
    EXPECT_TRUE(storage->IsPowerupUnlocked(Enums::Powerup::SuperAim));
}

TEST_F(ChestContents, SpecialContentsAndThePromisedClub) {
    storage->Trophies = 90;
    Get("Club_7").SetUnlocked(true);
    EXPECT_EQ(NewClub(Chest(Rarity::Common, "CheckClubACD")), "Club_7");
    // From here on the special texts name no club that can be given, so the chests built with them
    // hold none.
    Get("Club_7").SetUnlocked(false);
    EXPECT_EQ(NewClub(Chest(Rarity::Common, "limited_club_9")), "none");
    EXPECT_EQ(NewClub(Chest(Rarity::Common, "limited_club_")), "none");
    EXPECT_EQ(NewClub(Chest(Rarity::Common, "50,10,X")), "none");

    // Four chests were built above, which makes this the fifth; building another before it could
    // move the promised club. Once it is claimed, the next chest holds none.
    Chest fifth(Rarity::Common);
    EXPECT_THAT(NewClub(fifth), AnyOf("Club_7", "Club_23"));
    fifth.SilentClaim();
    EXPECT_EQ(NewClub(Chest(Rarity::Common)), "none");
    Chest(Rarity::Limited, "limited_club_0").SilentClaim();
    EXPECT_TRUE(Get("season_club").IsComplete());
}

TEST_F(ChestContents, ALimitedChestFallsBackToOrdinarySlotsOnceItsItemsAreOwned) {
    const auto limited = Draw(Chest(Rarity::Limited));
    ASSERT_EQ(limited.size(), 2);
    EXPECT_NE(limited[0].customization, limited[1].customization);
    EXPECT_EQ(limited[0].customization->rarity, Rarity::Limited);
    EXPECT_THAT(limited[0].parts, AllOf(Ge(10), Le(12)));

    // With both items owned, the limited chest still fills its two slots, now from whatever is
    // available.
    storage->UnlockCustomization("season_ball");
    storage->UnlockCustomization("season_trail");
    const auto ordinary = Draw(Chest(Rarity::Limited));
    EXPECT_EQ(ordinary.size(), 2);
    EXPECT_THAT(ordinary, Each(Field(&Chest::Slot::customization, Property(&Customization::IsAvailable, true))));
}

TEST_F(ChestContents, LessonsFixTheFirstSlot) {
    host.stage = OnboardingStage::TrophyRoad;
    // In this lesson the first slot holds one of two balls, with enough parts to complete it at
    // once.
    const auto ball = Chest(Rarity::Common).GetNextSlot().value();
    ball.Credit();
    EXPECT_THAT(ball.customization->name, AnyOf("ball_2", "ball_3"));
    EXPECT_TRUE(ball.customization->IsComplete());

    host.stage = OnboardingStage::BattlePass;
    storage->Trophies = CLUB_TROPHIES;
    // The lesson wins over the special text: the first slot brings 20 parts of Club_1, and no new
    // club is promised.
    Chest chest(Rarity::Common, "limited_club_0");
    chest.GetNextSlot().value().Credit();
    EXPECT_EQ(Get<Club>("Club_1").Parts(), 20);
    EXPECT_EQ(NewClub(chest), "none");
}

TEST_F(ChestContents, WithNothingLeftToCollectOnlyTheCoinsCome) {
    std::ranges::for_each(catalogue->allCustomizations, &Customization::Complete);
    for (const auto stage : {OnboardingStage::TrophyRoad, OnboardingStage::OnboardingFinished}) {
        // A lesson's fixed first slot must not appear either when everything is owned.
        host.stage = stage;
        EXPECT_THAT(Draw(Chest(Rarity::Legendary)), IsEmpty());
    }
}

TEST_F(ChestContents, AnOpeningCanBeCarriedOnWithoutCountingAgain) {
    Chest chest(Rarity::Legendary);
    chest.GetNextSlot();
    // One slot is already taken, and the chest rebuilt from the progress still yields four. It
    // goes on with the same opening, so the total stays at 1.
    EXPECT_EQ(Draw(Chest(chest.GetProgress())).size(), 4);
    EXPECT_EQ(storage->TotalChestsOpened(), 1);
}

}  // namespace

}  // namespace vantorel
