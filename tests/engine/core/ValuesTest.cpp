/*
 * Checks the small value helpers at their edges: rotations, random ranges, dates across time
 * zones, and text and number conversion. The date tests set their own time zone, so their results
 * do not depend on the machine.
 */
#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "support/TimeZone.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;

TEST(Math, RotationsAreLeftHandedAndSurviveTheRoundTrip) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * FORWARD, RIGHT), 1e-6);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * FORWARD, -UP), 1e-6);
    EXPECT_NEAR(SignedAngle(Vec2(0, 1), Vec2(-1, 0)), 90, 1e-4);
    // A pitch of 90 degrees is the awkward case, where yaw and roll turn about the same axis.
    for (const Vec3& angles : {Vec3(20, -130, 45), Vec3(-80, 10, 170), Vec3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01);
    }
    for (const Vec3& direction : {Vec3(0.6f, 0, -0.8f), UP, -UP}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * FORWARD, direction), 1e-6);
    }
}

TEST(Random, IntegersCoverTheirRangeWithoutItsEnd) {
    RandomStream stream(5);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(stream.Int(-2, 2));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty range gives its start.
    EXPECT_EQ(stream.Int(3, 3), 3);
}

TEST(DateTime, TheSavedFormIsUtcTicksWithTheLocalMarkInAnyZone) {
    const TimeZone zone("Asia/Kolkata");
    const DateTime moment = FromLocal(*ParseLocalTime("1970-01-01T05:30:00"));
    // 05:30 in Kolkata is midnight UTC, so the ticks are those of the epoch; the minimum adds the
    // top bit as the mark.
    EXPECT_EQ(ToBinary(moment), std::numeric_limits<std::int64_t>::min() + 621355968000000000);
    EXPECT_EQ(FromBinary(ToBinary(moment)), moment);
    EXPECT_EQ(FromBinary(-1), std::nullopt);
}

TEST(DateTime, LocalTimesFollowTheChangeOfTheClocks) {
    const TimeZone zone("Europe/Berlin");
    const LocalTime noon = *ParseLocalTime("2026-03-28T12:00:00");
    // Clocks go forward that night, so noon to noon is 23 hours. The skipped 02:30 is read with
    // the offset before the change, giving 01:30 UTC.
    EXPECT_EQ(FromLocal(noon + 24h) - FromLocal(noon), 23h);
    EXPECT_EQ(FormatUtc(FromLocal(*ParseLocalTime("2026-03-29T02:30:00")), "%H:%M"), "01:30");
    EXPECT_EQ(ParseLocalTime("2026-02-30T00:00:00"), std::nullopt);
}

TEST(Strings, Utf8SurvivesTheRoundTripAndDamage) {
    const std::string text = "aЖ€😀";
    EXPECT_EQ(DecodeUtf8(text), U"aЖ€😀");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // The overlong pair becomes one replacement character, and so does the cut-off sequence at the
    // end.
    EXPECT_EQ(DecodeUtf8("\xC0\xAFx\xE2\x82"), U"\uFFFDx\uFFFD");
}

TEST(Strings, NumbersAndNamesAreExact) {
    enum class Side { Left, Right = 5 };
    EXPECT_EQ(EnumName(Side::Right), "Right");
    EXPECT_EQ(ParseEnum<Side>("Left"), Side::Left);
    EXPECT_EQ(ParseEnum<Side>(""), std::nullopt);
    EXPECT_EQ(ParseNumber<int>("12x"), std::nullopt);
    // Text that a standard parser would take as a float is still refused when it is not a number.
    EXPECT_EQ(ParseNumber<float>("nan"), std::nullopt);
    EXPECT_EQ(GroupDigits(-123456), "-123 456");
    EXPECT_EQ(GroupDigits(1234567), "1 234 567");
}

}  // namespace
}  // namespace vantorel
