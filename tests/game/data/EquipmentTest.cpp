/*
 * Tests club upgrades, the unlocking of items, and the choice of balls, emotes and avatars. SetUp
 * launches the game once, and a further Launch inside a test reads the saved state back, which
 * separates what was saved from what only memory held. Clubs and items are fetched by name,
 * changed directly or through storage, and then checked on the object, in the save or in the
 * counters of the host.
 */
#include "game/data/SmallGameTest.h"

namespace vantorel {
namespace {

using Stats = Club::Stats;

class Equipment : public SmallGameTest {
protected:
    void SetUp() override { Launch(); }

    Club& Starter() { return Get<Club>("Club_1"); }

    // Level and stats go back to zero first, so the points of level 1 are handed out again and
    // nothing remains from an earlier case. upgradePoints and maxStats are left alone, so a test
    // that changes them must do so before this call.
    Club& RebuiltStarter(int level) {
        Starter().level = 0;
        Starter().stats = {};
        Starter().UpgradeToLevel(level);
        return Starter();
    }
};

TEST_F(Equipment, StatPointsGoWhereThereIsMostRoom) {
    // The stats add up to 3 points a level: 5 + 1 + 3 + 0 = 9 at level 3, and 27 at level 9. The
    // bonus is not the step to the next row: at level 1 it holds 4 points, while level 2 adds 3.
    const std::tuple<int, Stats, Stats> levels[] = {{1, {2, 0, 1, 0}, {2, 1, 1, 0}}, {2, {4, 0, 2, 0}, {1, 2, 1, 0}},
                                                    {3, {5, 1, 3, 0}, {1, 1, 1, 1}}, {4, {5, 2, 4, 1}, {2, 1, 1, 0}},
                                                    {5, {6, 3, 5, 1}, {2, 1, 1, 0}}, {9, {10, 6, 8, 3}, {0, 0, 0, 0}}};
    for (const auto& [level, stats, bonus] : levels) {
        EXPECT_EQ(RebuiltStarter(level).stats, stats) << level;
        EXPECT_EQ(Starter().GetUpgradedStats(true), bonus) << level;
    }
    EXPECT_FLOAT_EQ(RebuiltStarter(2).GetScore(false), 9.6f);
    EXPECT_FLOAT_EQ(Starter().GetScore(true), 14.4f);

    Starter().maxStats = {8, 8, 4, 2};
    Starter().upgradePoints = 2;
    // Two points a level make 3 * 2 = 6 here and 4 * 2 = 8 on the next line.
    EXPECT_EQ(RebuiltStarter(3).stats, (Stats{3, 3, 0, 0}));
    EXPECT_EQ(RebuiltStarter(4).stats, (Stats{3, 3, 1, 1}));
}

TEST_F(Equipment, PastTheTopLevelTheBonusGoesRoundTheStats) {
    Starter().level = 10;
    Starter().stats = {9, 15, 9, 9};
    EXPECT_EQ(Starter().GetUpgradedStats(true), (Stats{1, 0, 2, 1}));
    Starter().level = 9;
    Starter().stats = {10, 6, 5, 3};
    EXPECT_EQ(Starter().GetUpgradedStats(true), (Stats{1, 0, 3, 0}));
}

TEST_F(Equipment, AnUpgradeIsSavedWholeBeforeItsAnimationEnds) {
    Starter().SetParts(55);
    EXPECT_EQ(Starter().GetLevelAfterUpgrades(), 3);
    ASSERT_TRUE(storage->BuyClubUpgrade(Starter()));
    // The purchase is already saved, but the object stays at level 1 until Upgrade_LevelOnly or a
    // relaunch raises it.
    EXPECT_EQ(Starter().level, 1);
    EXPECT_EQ(host.clubUpgrades, 1);

    Launch();
    EXPECT_EQ(Starter().level, 2);
    // Level 2 cost 55 - 35 = 20 parts and 1000 - 920 = 80 coins.
    EXPECT_EQ(Starter().Parts(), 35);
    EXPECT_EQ(storage->Coins, 920);
    EXPECT_EQ(storage->Trophies, 10);

    ASSERT_TRUE(storage->BuyClubUpgrade(Starter()));
    Starter().Upgrade_LevelOnly();
    // The second call must not climb past the level that was paid for.
    Starter().Upgrade_LevelOnly();
    EXPECT_EQ(Starter().level, 3);
    EXPECT_EQ(save.GetInt("club_Club_1_level"), 3);
    EXPECT_EQ(Starter().stats, (Stats{5, 1, 3, 0}));
}

TEST_F(Equipment, AnUpgradeThatCannotHappenCostsNothing) {
    const struct {
        const char* reason;
        int level;
        int parts;
        int coins;
        // The first two cases are one short of the price of level 2, 20 parts and 80 coins. At
        // level 9 three points a level have filled the stats. One point a level leaves room in
        // them, so in the last case the level alone stands in the way.
        int upgradePoints = 3;
    } cases[] = {{"parts", 1, 19, 80}, {"coins", 1, 20, 79}, {"full stats", 9, 500, 9000}, {"top", 10, 500, 9000, 1}};
    for (const auto& [reason, level, parts, coins, upgradePoints] : cases) {
        Starter().upgradePoints = upgradePoints;
        RebuiltStarter(level).SetParts(parts);
        storage->Coins = coins;
        EXPECT_FALSE(storage->BuyClubUpgrade(Starter())) << reason;
        EXPECT_EQ(std::tuple(Starter().level, Starter().Parts(), storage->Coins.Get()),
                  std::tuple(level, parts, coins));
    }
    Get<Club>("Club_7").SetParts(20);
    // Coins still stand at 9000 from the last case, so they are not what stops this club, which
    // nothing here has unlocked.
    EXPECT_FALSE(storage->BuyClubUpgrade(Get<Club>("Club_7")));
    EXPECT_EQ(storage->Trophies, 0);
}

TEST_F(Equipment, CompletingAnItemRevealsTheNextOfItsGroup) {
    for (auto [first, second] : {std::pair("ball_2", "ball_3"), {"rare_trail", "rare_effect"}}) {
        Launch();
        ASSERT_NE(Get(first).Unlocked(), Get(second).Unlocked());
        // Either item of a pair may be the one that starts unlocked, so they are swapped until
        // first is the open one.
        if (Get(second).Unlocked()) {
            std::swap(first, second);
        }
        Get(first).SetUnlockPoints(999);
        EXPECT_FALSE(Get(second).Unlocked() || Get(first).IsNew());
        Get(first).SetUnlockPoints(1010);
        EXPECT_TRUE(Get(second).IsAvailable() && Get(first).IsNew());
    }
    EXPECT_FALSE(Get("season_ball").Unlocked() || Get("hat_1").Unlocked());
}

TEST_F(Equipment, OnlyLimitedItemsAreOwnedAtOnceAndThisMonthsHatIsNeverNew) {
    storage->UnlockCustomization("season_ball");
    storage->UnlockCustomization("hat_3");
    storage->UnlockCustomization("no such thing");
    EXPECT_TRUE(Get("season_ball").IsComplete());
    EXPECT_TRUE(Get("hat_3").IsAvailable());

    const int& changes = Count(Get("hat_3").IsNewChanged);
    Get("hat_3").SetIsNew(true);
    EXPECT_FALSE(Get("hat_3").IsNew());
    // In April hat_3 is no longer the hat of the month. Of the three calls only the second raises
    // the event: the first is refused and the third changes nothing.
    SkipTo("2026-04-01T00:00:00");
    Get("hat_3").SetIsNew(true);
    Get("hat_3").SetIsNew(true);
    EXPECT_EQ(changes, 1);
}

TEST_F(Equipment, IndexesFromReplaysAlwaysGiveAnItem) {
    storage->SetCustomization(Kind::Ball, 2);
    // An index of -1 means the selected ball, here index 2, while one past the end gives the first
    // ball. Asking for a Hat among the balls gives null instead of a wrongly typed item.
    EXPECT_EQ(storage->GetCustomization<Ball>(Kind::Ball, -1)->name, "ball_3");
    EXPECT_EQ(storage->GetCustomization<Ball>(Kind::Ball, 99)->name, "ball_1");
    EXPECT_EQ(storage->GetCustomization<Hat>(Kind::Ball, 0), nullptr);
    EXPECT_EQ(storage->GetEmote(99)->name, "emote2");
    EXPECT_EQ(storage->GetAvatar(-5)->name, "avatar0");
}

TEST_F(Equipment, AnEmoteOrAvatarFromElsewhereStandsForTheFirstAlsoAfterARelaunch) {
    Emote emote;
    Avatar avatar;
    storage->SetEmote(1, &emote);
    storage->SetAvatar(&avatar);
    for (int launch = 0; launch < 2; ++launch) {
        // The sum fits an index of -1 for each, saved because neither object is in the catalogue.
        // The second pass checks the same after a relaunch.
        EXPECT_EQ(save.GetInt("emote_1") + save.GetInt("selected_avatar"), -2);
        EXPECT_EQ(storage->GetSelectedEmote(1)->name, "emote0");
        EXPECT_EQ(storage->GetSelectedAvatar()->name, "avatar0");
        Launch();
    }
}

}  // namespace

}  // namespace vantorel
