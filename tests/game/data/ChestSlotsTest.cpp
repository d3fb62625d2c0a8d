/*
 * Checks the player's row of chest slots, both as saved text and in use. The text must keep each
 * unlock time to the tick across time zones and refuse damaged input as a whole. In use, a chest
 * is added, its unlock started, and it can be claimed once its time has passed on the device
 * clock; claiming closes the gap in the row and sets the reminders anew.
 */
#include "game/data/SmallGameTest.h"
#include "support/TimeZone.h"

namespace vantorel {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Id = Enums::Notifications;

using ChestSlots = SmallGameTest;

// The doubled braces are fmt's way of writing single ones. The given text becomes the first of the
// five entries, and the rest are null.
std::string WithChest(std::string_view chest) {
    return fmt::format(R"({{"chests":[{},null,null,null,null]}})", chest);
}

TEST(ChestText, IsExactInAnyTimeZone) {
    const DateTime moment(ParseLocalTime("2026-03-14T17:05:00")->time_since_epoch());
    // One moment with small extras, written in each zone's own time: 17:05 less 2:30 is 14:35 in
    // St John's, and 13:45 more passes midnight into the next day. Zeros at the end of the
    // fraction are dropped, and a single tick shows as seven digits.
    const std::tuple<const char*, TimeSpan, const char*> cases[] = {
        {"Europe/Berlin", 9250ms, "2026-03-14T18:05:09.25+01:00"},
        {"UTC", 10s, "2026-03-14T17:05:10+00:00"},
        {"America/St_Johns", TimeSpan(1), "2026-03-14T14:35:00.0000001-02:30"},
        {"Pacific/Chatham", 0s, "2026-03-15T06:50:00+13:45"},
    };
    for (const auto& [zoneName, extra, time] : cases) {
        const ChestsWrapper wrapper{{ChestSimple{moment + extra, Enums::Rarity::Rare, true}, ChestSimple()}};
        const std::string text = R"({"chests":[{"UnlockTime":")" + std::string(time) +
                                 R"(","Type":2,"WindowOpened":true},)"
                                 R"({"UnlockTime":null,"Type":0,"WindowOpened":false},null,null,null]})";
        const TimeZone home(zoneName);
        EXPECT_EQ(wrapper.ToJson(), text);
        // Read in another zone than it was written in, so only the offset inside the text can lead
        // back to the same moment.
        const TimeZone abroad("Asia/Tokyo");
        EXPECT_EQ(ChestsWrapper::FromJson(text), wrapper) << text;
    }
}

TEST(ChestText, DamageIsRefused) {
    for (const char* text : {"", "[]", "{}", R"({"chests":[null]})", R"({"chests":"abcde"})"}) {
        EXPECT_FALSE(ChestsWrapper::FromJson(text)) << text;
    }
    for (const char* chest :
         {"7", R"({"Type":5})", R"({"Type":-1})", R"({"Type":1.5})", R"({"Type":18446744073709551615})",
          R"({"WindowOpened":1})", R"({"UnlockTime":3})", R"({"UnlockTime":"2026-02-30T10:00:00Z"})",
          R"({"UnlockTime":"2026-02-03T10:00:00+1"})", R"({"UnlockTime":"2026-02-03T10:00:00.x"})"}) {
        EXPECT_FALSE(ChestsWrapper::FromJson(WithChest(chest))) << chest;
    }
    // The same wrapping with a sound time is accepted, even without the other two fields, so the
    // refusals above come from the damaged field.
    EXPECT_TRUE(ChestsWrapper::FromJson(WithChest(R"({"UnlockTime":"2026-02-03T10:00:00Z"})")));
}

TEST_F(ChestSlots, AChestOpensAfterItsTimeOnTheDeviceClock) {
    Launch();
    storage->StartChestUnlock(storage->AddChest(Rarity::Uncommon));
    // The game's clock now runs a day ahead, but the chest must stay shut after an hour. Claiming
    // it, an empty slot or the slot -1 opens no window.
    host.gameClockLead = 24h;
    Skip(1h);
    storage->StartChestUnlock(0);
    storage->ClaimChest(0, false);
    storage->ClaimChest(1, true);
    storage->ClaimChest(-1, true);
    EXPECT_THAT(host.chestWindows, IsEmpty());

    LaunchAt("2026-03-11T19:00:00");
    EXPECT_TRUE(storage->CanClaimChest(0));
    RunFrames(1);
    storage->ClaimChest(0, false);
    ASSERT_EQ(host.chestWindows.size(), 1);
    EXPECT_EQ(host.chestWindows[0].chest->Rarity(), Rarity::Uncommon);
    EXPECT_EQ(storage->GetLastChestIndex(), -1);
}

TEST_F(ChestSlots, ChestsMoveDownWithTheirReminders) {
    Launch();
    // Reminders left from the launch would upset the exact lists compared below.
    host.notifications.clear();
    const DateTime won = clock.Now();
    for (const auto rarity : {Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
        storage->StartChestUnlock(storage->AddChest(rarity));
    }
    EXPECT_EQ(storage->AddChest(Rarity::Common), -1);
    // With all five running, the first reminder carries the twelve hours of the last chest.
    EXPECT_EQ(host.notifications[Id::Chest1Unlocked], won + 12h);

    // Held by reference, because the count goes on rising with the signal; a copy would stay at
    // its first value.
    const int& changes = Count(storage->ChestChanged);
    storage->ClaimChest(1, true);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(host.notifications,
                ElementsAre(Pair(Id::Chest1Unlocked, won + 2h), Pair(Id::Chest2Unlocked, won + 6h),
                            Pair(Id::Chest3Unlocked, won + 8h), Pair(Id::Chest4Unlocked, won + 12h)));

    // Seven hours on, the 2-hour and the 6-hour chest are both ripe. Claiming the first moves the
    // 6-hour one to slot 0, where it needs no reminder, and the other two move down to the second
    // and third.
    Skip(7h);
    storage->ClaimChest(0, false);
    EXPECT_THAT(host.notifications,
                ElementsAre(Pair(Id::Chest2Unlocked, won + 8h), Pair(Id::Chest3Unlocked, won + 12h)));
    EXPECT_EQ(storage->GetFreeChestIndex(), 3);
}

}  // namespace

}  // namespace vantorel
