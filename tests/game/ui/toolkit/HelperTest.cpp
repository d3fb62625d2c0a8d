/*
 * Checks the helper's text formatting for sums, times and translated phrases, and its delayed
 * calls. The formatting functions are static and need no scene, whereas InvokeIn goes through
 * Helper::I, so that test builds an object with a Helper component first and then steps the game's
 * clock by hand.
 */
#include "engine/platform/Input.h"
#include "game/ui/toolkit/Helper.h"
#include "support/WorldTest.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;

class HelperTest : public WorldTest {
    Input input;
};

TEST_F(HelperTest, ShortensLargeSums) {
    // Shortening starts at 10'000, and negative sums stay written out. Thousands are rounded to
    // one decimal with halves to the even digit, so 12.25 gives "12.2k" and 12.75 gives "12.8k";
    // 999'999 therefore becomes "1000k". Millions are cut off instead, so 1'999'999 is "1M".
    const std::pair<int, std::string_view> cases[] = {
        {-25'000, "-25 000"}, {9'999, "9 999"},   {10'000, "10k"},   {12'345, "12.3k"},         {12'250, "12.2k"},
        {12'750, "12.8k"},    {999'999, "1000k"}, {1'999'999, "1M"}, {2'000'000'000, "2 000M"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Helper::FormatMoneyShort(value), text);
    }
}

TEST_F(HelperTest, FormatsTimeInThreeWays) {
    struct Case {
        TimeSpan time;
        std::string_view clock;
        std::string_view units;
        std::string_view withoutZeros;
    };
    // Negative time counts as zero. The units form keeps two neighbouring units, while the last
    // form skips zeros and so can pair distant ones: 24 h 5 min is "1d 0h" in one and "1d 5m" in
    // the other.
    const Case cases[] = {
        {-5s, "00:00", "0m 0s", ""},
        {45'900ms, "00:45", "0m 45s", "45s"},
        {65s, "01:05", "1m 5s", "1m 5s"},
        {2h, "02:00:00", "2h 0m", "2h"},
        {2h + 7s, "02:00:07", "2h 0m", "2h 7s"},
        {24h + 5min, "01:00:05:00", "1d 0h", "1d 5m"},
        {26h + 3min + 4s, "01:02:03:04", "1d 2h", "1d 2h"},
    };
    for (const Case& expected : cases) {
        EXPECT_EQ(Helper::FormatTime(expected.time, true), expected.clock);
        EXPECT_EQ(Helper::FormatTime(expected.time), expected.units);
        EXPECT_EQ(Helper::FormatTime(expected.time, false, true), expected.withoutZeros);
    }
    // A plain number is taken as milliseconds.
    EXPECT_EQ(Helper::FormatTime(65'000.0), "1m 5s");
}

TEST_F(HelperTest, TranslatesWithWhatGoesAroundThePhrase) {
    // The suffix holds a backslash and an n as two characters, which come out as a real line
    // break.
    EXPECT_EQ(Helper::Translate("LevelsA", "2 ", "\\n!"), "2 Forest\n!");
    EXPECT_EQ(Helper::Translate("LevelsA", " ", " "), "Forest");
    // An unknown phrase becomes empty but keeps its surroundings, while a blank key drops them as
    // well.
    EXPECT_EQ(Helper::Translate("NoSuchPhrase", "<", ">"), "<>");
    EXPECT_EQ(Helper::Translate(" ", "<", ">"), "");
}

TEST_F(HelperTest, ADelayedCallWaitsForGameTimeAndCanBeCancelled) {
    Build("<Object><Helper/></Object>");
    std::string calls;
    Helper::I->InvokeIn(1, [&] { calls += "kept"; });
    // An empty callback must be accepted and do no harm when its time comes.
    Helper::I->InvokeIn(1, nullptr);
    Helper::I->CancelInvocation(Helper::I->InvokeIn(1, [&] { calls += "cancelled"; }));

    // At scale 0 the two seconds don't count. Only the later 0.9 + 0.2 = 1.1 s do, which puts the
    // call between the two checks.
    GameTime::I->scale = 0;
    RunSeconds(2);
    GameTime::I->scale = 1;
    RunSeconds(0.9);
    EXPECT_EQ(calls, "");
    RunSeconds(0.2);
    EXPECT_EQ(calls, "kept");
}

}  // namespace
}  // namespace vantorel
