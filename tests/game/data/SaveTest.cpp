/*
 * Tests what the player's save contains: the keys, the defaults, the form of dates and lists, and
 * the recovery from damaged entries. Most tests write through storage and read the raw save, or
 * plant raw values and launch on top of them. Keys and formats are written out as literals,
 * because saves that already exist depend on them and a change in spelling would lose the player's
 * progress.
 */
#include "game/data/SmallGameTest.h"
#include "support/LogCapture.h"
#include "support/TimeZone.h"

namespace vantorel {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Id = Enums::Notifications;

using PlayerSave = SmallGameTest;

// One row of the table below. The pointer to member lets a single check run on many fields of
// storage, and a row without a fallback expects zero or false.
template <class T>
struct KeyCase {
    Saved<T> TemporaryStorage::*value;
    const char* key;
    T fallback{};
};

TEST_F(PlayerSave, ValuesHaveTheirKeysAndDefaults) {
    using S = TemporaryStorage;
    const KeyCase<int> numbers[] = {{&S::Coins, "coins", 1000},
                                    {&S::Keys, "keys"},
                                    {&S::Trophies, "trophies"},
                                    {&S::Gems, "gems"},
                                    {&S::Crowns, "pass_crowns"},
                                    {&S::Sessions, "sessions"},
                                    {&S::NameChanges, "name_changes"},
                                    {&S::CurrentDeal, "deal"},
                                    {&S::ChestsSinceNewClub, "chests_opened"},
                                    {&S::GemsLevel, "gems_level"},
                                    {&S::GemsChestsClaimed, "gems_chests_claimed"},
                                    {&S::GoldenTreasureCounter, "golden_treasure_counter"},
                                    {&S::MatchesPlayed, "wish_games_played"}};
    const KeyCase<bool> flags[] = {{&S::Music, "music", true},
                                   {&S::Sounds, "sounds", true},
                                   {&S::Vibrations, "vibrations", true},
                                   {&S::Notifications, "notifications", true},
                                   {&S::RateUsPending, "rate_us_pending"},
                                   {&S::RateUsAccepted, "rate_us_accepted"},
                                   {&S::PurchaseMade, "purchase_made"},
                                   {&S::MicroOfferPurchased, "micro_offer_purchased"},
                                   {&S::WelcomeOfferPurchased, "welcome_offer_purchased"},
                                   {&S::PassUnlocked, "pass_unlocked"},
                                   {&S::PassPurchased, "pass_purchased"},
                                   {&S::PassPackClaimed, "pass_pack_claimed"},
                                   {&S::GemsMadnessUnlocked, "gems_unlocked"},
                                   {&S::GemsMadnessRewardsOverride, "gems_override", true},
                                   {&S::GemsFirstGamePlayed, "gems_played"},
                                   {&S::LostGemsClaimed, "lost_gems_claimed"},
                                   {&S::ClubUpgradeExplained, "club_upgrade_explained"},
                                   {&S::Autoselect, "autoselect"},
                                   {&S::AutoselectExplained, "autoselect_explained"},
                                   {&S::EmotesUnlocked, "emotes_unlocked"},
                                   {&S::ElementWishUnlocked, "wish_unlocked"}};
    Launch();
    // Launching already changes some values, such as the session count, so they are cleared before
    // the defaults are read.
    storage->Reset();
    const auto check = [this](const auto& entry) {
        auto& value = (*storage).*entry.value;
        EXPECT_EQ(value.Get(), entry.fallback) << entry.key;
        // Negation gives a value that differs from the default for both types: 1000 becomes 0, 0
        // becomes 1 and true becomes false. The -1 on the next line tells a missing key from a
        // stored 0.
        value = !entry.fallback;
        EXPECT_EQ(save.GetInt(entry.key, -1), !entry.fallback) << entry.key;
    };
    std::ranges::for_each(numbers, check);
    std::ranges::for_each(flags, check);
    EXPECT_EQ(storage->Name.Get(), "guest");

    // Only 1 is true, and any other number is no damage.
    save.SetInt("sounds", 2);
    EXPECT_FALSE(storage->Sounds);
}

TEST_F(PlayerSave, KeysThatHoldANameAreSpelledAsOldSavesHaveThem) {
    Launch();
    // The calls up to the loop are chosen so that each key ends up holding 1: index 1, a count of
    // one, or a flag. One loop can then check them all.
    storage->SetPassItem(3, true, true);
    storage->SetPassItemUnlocked(3, true);
    storage->ChestOpened(Rarity::Limited);
    storage->SetCustomization(Kind::HoleEffect, 1);
    storage->SetAvatar(1);
    storage->SetEmote(0, storage->GetEmote("emote1"));
    storage->UnlockCustomization("emote2");
    storage->UnlockCustomization("avatar2");
    storage->UnlockLevel("desert_e2");
    storage->AddPowerup(Enums::Powerup::Ghost, 1);
    storage->SetPowerupExplained(Enums::Powerup::Jump);
    storage->SetShowSpecialOffers(true);
    Get("Club_7").Complete();
    Get<Club>("Club_7").SetParts(1);
    // Several keys contain the name of an enumerator or an item, such as Limited, HoleEffect or
    // Ghost. Renaming one in the code must not change its string here.
    for (const char* key :
         {"pass_item_3_1_claimed", "pass_item_3_unlocked", "chest_opened_Limited", "HoleEffect", "selected_avatar",
          "emote_0", "emote_unlocked_emote2", "avatar_unlocked_avatar2", "level_unlocked_desert_e2", "powerup_Ghost",
          "powerup_unlocked_Ghost", "powerup_explained_Jump", "Club_7_unlocked", "Club_7_unlock_points",
          "Club_7_is_new", "club_Club_7_parts", "show_special_offers"}) {
        EXPECT_EQ(save.GetInt(key), 1) << key;
    }

    // Taken before the later launch, so that the checks tell the saved time of the unlock from the
    // time of loading.
    const DateTime unlockedAt = clock.Now();
    LaunchAt("2026-03-12T10:00:00");
    EXPECT_TRUE(Get("Club_7").IsComplete());
    EXPECT_EQ(Get("Club_7").unlockTime, unlockedAt);
    EXPECT_EQ(save.GetDate("Club_7_unlocked_at"), unlockedAt);
    EXPECT_EQ(Get<Club>("Club_7").Parts(), 1);
    EXPECT_TRUE(Get<Emote>("emote2").unlocked && Get<Avatar>("avatar2").unlocked && Get<Level>("desert_e2").unlocked);
    // Selecting avatar1 did not unlock it, and opening one desert course did not open its
    // neighbour.
    EXPECT_FALSE(Get<Avatar>("avatar1").unlocked || Get<Level>("desert_e1").unlocked);

    // Locking an item again must also remove its date, or the save would keep a time for an unlock
    // that no longer holds.
    Get("Club_7").SetUnlocked(false);
    EXPECT_FALSE(save.Has("Club_7_unlocked_at"));
}

TEST_F(PlayerSave, TextsAreSavedUnderTheirKeys) {
    Launch();
    storage->Name = "Birdie";
    storage->PendingPassDebug = "autumn";
    storage->UnlockElement('C');
    storage->SetElementWish('C');
    // Passing false makes this a real match, whose course names are saved, and the returned copy
    // supplies the names to expect.
    const MatchLevels levels = storage->GenerateLevels(false, 1);
    const std::pair<const char*, std::string> texts[] = {{"name", "Birdie"},
                                                         {"pass_debug", "autumn"},
                                                         {"unlocked_elements", "AC"},
                                                         {"wish", "C"},
                                                         {"generated_level_0", levels[0]->name},
                                                         {"generated_level_2", levels[2]->name}};
    for (const auto& [key, text] : texts) {
        EXPECT_EQ(save.GetString(key), text) << key;
    }
}

TEST_F(PlayerSave, FirstLaunch) {
    // The zone matters because the deal ends at local midnight: in March Berlin is one hour ahead
    // of UTC, so the end falls at 23:00 UTC on the day of the launch.
    const TimeZone zone("Europe/Berlin");
    LaunchAt("2026-03-11T15:00:00");
    EXPECT_THAT(host.analytics["start_app"], ElementsAre(Pair("coins", 1000), Pair("first_time", 1)));
    // 2026-03-11 23:00 UTC.
    EXPECT_EQ(save.GetString("deal_end_time"), "-8584283368854775808");
    // An empty list still has its five places, each written as null.
    EXPECT_EQ(save.GetString("chests"), R"({"chests":[null,null,null,null,null]})");
    EXPECT_TRUE(Get("NoHat").IsComplete());
    // Defaults are not written. The coins were reported as 1000 above although the save has no
    // such key.
    EXPECT_FALSE(save.Has("NoHat_unlocked") || save.Has("club_Club_1_level") || save.Has("coins"));
    EXPECT_EQ(host.notifications[Id::Lapsed32h], clock.Now() + 32h);
    EXPECT_EQ(host.notifications[Id::Lapsed14d], At("2026-03-25T15:00:00"));

    // The balance may fall below zero: 1000 - 1200 = -200, which the next launch reports
    // unchanged.
    EXPECT_EQ(console.Run("add.coins -1200"), std::nullopt);
    Launch();
    EXPECT_THAT(host.analytics["start_app"], ElementsAre(Pair("coins", -200), Pair("first_time", 0)));
}

TEST_F(PlayerSave, NothingRunsBeforeTheLogin) {
    host.isLoggedIn = false;
    Launch();
    const int& countdowns = Count(storage->DealCountdownChanged);
    RunFrames(3);
    // The session is counted even without a login, but no pass is chosen and no countdown runs.
    EXPECT_EQ(storage->Sessions, 1);
    EXPECT_EQ(storage->CurrentPass, nullptr);
    EXPECT_EQ(countdowns, 0);

    // The event alone starts the timers, since isLoggedIn stays false. From then on the countdown
    // is raised once a frame, three times in three frames.
    host.loggedIn.Raise();
    RunFrames(3);
    EXPECT_EQ(countdowns, 3);
}

TEST_F(PlayerSave, DamagedValuesAreLoggedOnceAndReadAsTheirDefaults) {
    const std::pair<const char*, int> numbers[] = {{"Ball", -1},
                                                   {"Club", 5},
                                                   {"selected_avatar", 3},
                                                   {"emote_1", 99},
                                                   {"deal", 2},
                                                   {"gems_level", 4},
                                                   {"golden_treasure_counter", -9},
                                                   {"club_Club_1_level", 2'000'000'000},
                                                   {"current_pass_year", 70'000}};
    const std::pair<const char*, const char*> texts[] = {{"chests", "{\"chests\":["},
                                                         {"wish", ""},
                                                         {"unlocked_elements", "A?"},
                                                         {"deal_end_time", "soon"},
                                                         {"wish_end_time", "12x"}};
    // This season name is valid, so it stays out of the tables, whose sizes give the number of
    // expected errors.
    save.SetString("current_pass", "spring");
    for (const auto& [key, value] : numbers) {
        save.SetInt(key, value);
    }
    for (const auto& [key, value] : texts) {
        save.SetString(key, value);
    }
    // The capture has to exist before the launch, which is when damaged values can first be read.
    const LogCapture log;
    Launch();
    RunFrames(5);
    Launch();

    // 9 numbers and 5 texts make 14 errors. Neither the five frames nor the second launch may log
    // one of them again.
    EXPECT_EQ(log.errors.size(), std::size(numbers) + std::size(texts));
    EXPECT_EQ(storage->GetCustomization(Kind::Ball) + storage->GetCustomization(Kind::Club), 0);
    EXPECT_EQ(storage->GetSelectedAvatar()->name, "avatar0");
    // The default of emote slot 1 is emote1, not the first emote, unlike the avatar, which falls
    // back to avatar0.
    EXPECT_EQ(storage->GetSelectedEmote(1)->name, "emote1");
    EXPECT_EQ(storage->CurrentDeal + storage->GemsLevel + storage->GetGoldenTreasureReward(0).index, 0);
    // An absurd level must go back to 1 rather than be used for upgrades or lookups.
    EXPECT_EQ(Get<Club>("Club_1").level, 1);
    EXPECT_FALSE(storage->IsChestPending());
    // Both parts read as A: the whole list is dropped because of one bad character, and the wish
    // returns to the first world.
    EXPECT_EQ(storage->UnlockedElements() + storage->ElementWish(), "AA");
    // A deal without a readable end gets a fresh one at midnight, while a wish without one simply
    // has no end time.
    EXPECT_EQ(storage->dealEndTime, At("2026-03-12T00:00:00"));
    EXPECT_EQ(storage->elementWishEndTime, std::nullopt);
}

}  // namespace

}  // namespace vantorel
