/*
 * Checks the display widgets of the "Displays" page: bars, countdowns, image fades, top bar
 * counters, flying rewards and miniature copies. The tests set a value or change the shared
 * player, let the driver run frames or seconds, and then read texts, sprites, sizes and scales
 * from the object tree. Several of them start a second change while the first is still running,
 * because the end state must not depend on where an animation was cut. Objects that remove
 * themselves are watched through Ref, which tests false once its object is gone.
 */
#include "WidgetTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/displays/RewardAnimator.h"
#include "game/ui/toolkit/displays/UILabel.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class DisplayTest : public WidgetTest {
protected:
    void SetUp() override { ShowPage("Displays"); }
};

TEST_F(DisplayTest, ABarFillsWithinItsTrackAndWordsItsValue) {
    struct Case {
        int value;
        int maximum;
        bool asPercentage;
        const char* completeTextID;
        float share;
        std::string_view text;
    };
    // The share is clamped to 0..1 while the text keeps the true value, as in "1 500/1 000" at
    // share 1. Percentages are rounded with halves going to the even number: 12.5 gives "12%" and
    // 37.5 gives "38%". A maximum of 0 yields an empty bar instead of a division by zero, and a
    // complete text replaces the number only at 8 of 8.
    const Case cases[] = {
        {1500, 1000, false, "", 1, "1 500/1 000"},
        {-5, 100, false, "", 0, "-5/100"},
        {1, 8, true, "", 0.125f, "12%"},
        {3, 8, true, "Free", 0.375f, "38%"},
        {8, 8, true, "Free", 1, "Free"},
        {0, 0, false, "", 0, "0/0"},
        {3, 0, true, "", 0, "0%"},
    };
    auto& bar = Get<ProgressBar>("Bar");
    for (const Case& expected : cases) {
        // Set runs while the bar still has the previous case's maximum, so Setup has to work out
        // fill and text again from the value that is already stored.
        bar.Set(expected.value);
        bar.Setup(expected.maximum, expected.asPercentage, expected.completeTextID);
        EXPECT_FLOAT_EQ(Find("Bar/Mask").RectSize().x, Find("Bar/Room").RectSize().x * expected.share);
        EXPECT_EQ(Get<Label>("Bar/Progress").text, expected.text);
    }
}

TEST_F(DisplayTest, AClocksHandTurnsOnceASecond) {
    auto& countdown = Get<UILabel>("Countdown");
    // Frame 39 is the last and takes off 39 * 16 = 624 ms, leaving 2 h 30 min 5.276 s. The label
    // shows its two largest units only, so the seconds don't appear.
    for (int frame = 0; frame < 40; ++frame) {
        countdown.SetRemainingTime(2h + 30min + 5s + 900ms - frame * 16ms);
        driver->RunFrames(1);
    }
    EXPECT_EQ(Get<Label>("Countdown/Time").text, "2h 30m");
    // Rotating the up vector tells where the hand points; an x near 1 means a quarter turn
    // clockwise from the top.
    EXPECT_NEAR((Find("Countdown/Hand").rotation * Vec3(0, 1, 0)).x, 1, 0.001f);
}

TEST_F(DisplayTest, ACountdownKeepsItsWidthWithinAMinute) {
    auto& countdown = Get<UILabel>("Countdown");
    const auto widthAt = [&](TimeSpan remaining) {
        countdown.SetRemainingTime(remaining);
        driver->RunFrames(2);
        return countdown.GetObject().RectSize().x;
    };
    const float width = widthAt(10min + 40s);
    EXPECT_EQ(widthAt(10min + 1s), width);
    // The width may shrink when the minutes lose a digit, from 10 to 9. Within minute 10 it has to
    // match exactly, so that the layout doesn't jitter each second.
    EXPECT_LT(widthAt(9min + 40s), width);
}

TEST_F(DisplayTest, AFadeThatCutsASwapShortLeavesThePictureWhole) {
    auto& fader = Get<ImageFader>("Avatar/Frame");
    const Image& frame = Get<Image>("Avatar/Frame");
    // Covers both an immediate fade back and a timed one, as either may arrive during the swap.
    for (const float seconds : {0.0f, 0.25f}) {
        fader.FadeTo(0, 0.25f, true);
        // Stops 0.05 s short of the 0.25 s fade, so the next call meets a fade that is still
        // running.
        driver->Wait(0.2);
        fader.FadeTo(1, seconds);
        driver->Wait(0.5);
        EXPECT_EQ(frame.sprite->name, "avatar_frame_pass");
        EXPECT_EQ(frame.color.a, 1) << seconds;
    }
}

TEST_F(DisplayTest, TappingTheBarsPartsIsHarmlessWhereTheyLeadNowhere) {
    driver->Tap("Wallet");
    driver->Tap("TopBar/Coins");
    driver->Tap("TopBar/Avatar");
    driver->Tap("TopBar/Keys");
    // Four taps leave five sounds, in this order, and the error count below shows that none of the
    // parts logged a problem.
    EXPECT_THAT(heard, ElementsAre("ui_click", "ui_click", "ui_click", "ui_click_locked", "ui_click"));
    EXPECT_EQ(driver->game.ErrorCount(), 0);
}

TEST_F(DisplayTest, TheTopBarFollowsThePlayer) {
    player->Coins = 12'345;
    // Three frames let the counter start reacting to the first sum, so the second sum arrives
    // during that reaction. The scale must still settle at exactly 1.
    driver->RunFrames(3);
    player->Coins = 1'250'000;
    player->Keys = 12'000;
    player->Name = "Birdie";
    player->PassPackClaimed = true;
    driver->Wait(0.5);
    EXPECT_EQ(Get<Label>("Coins/Value").text, "1M");
    EXPECT_EQ(Find("Coins/Value").scale, Vec3(1));
    EXPECT_EQ(Get<Label>("Keys/Value").text, "12 000");
    EXPECT_EQ(TextOf("PlayerName"), "Birdie");
    EXPECT_EQ(Get<Image>("Avatar/Frame").sprite->name, "avatar_frame_pass");
    EXPECT_FALSE(Find("Coins/Plus").IsActive());
}

TEST_F(DisplayTest, RewardsFlyToTheirCounterAndLeaveNothingBehind) {
    const Object& counter = Find("Coins/Icon");
    const Object& layer = Find("Rewards");
    for (const bool noRange : {false, true}) {
        // The number of sounds is counted per pass, so what the first pass left has to go.
        heard.clear();
        std::vector<bool> reports;
        const auto arrived = [&](bool first) {
            reports.push_back(first);
            // At each report the layer's first child must lie within one pixel of the counter's
            // centre, so a report can't come before the piece has landed.
            EXPECT_LT(glm::distance(ScreenBounds(layer.Child(0)).Center(), ScreenBounds(counter).Center()), 1);
        };
        RewardAnimator::I->Animate(Get<Image>("Prize/Icon"), counter, 250, arrived, noRange,
                                   noRange ? nullptr : &Get<Label>("Prize/Caption"), Enums::Sounds::AddTrophies);
        driver->Wait(0.1);
        // Read after 0.1 s, early in the flight: without a range the piece is opaque from the
        // start, otherwise it is still fading in.
        const float firstAlpha = Ref<Image>(layer.Child(0).Get<Image>())->color.a;
        EXPECT_TRUE(noRange ? firstAlpha == 1 : firstAlpha < 1) << firstAlpha;
        driver->Wait(2);
        // The callback runs twice, with true for the first arrival and false for the second, in
        // both modes.
        EXPECT_THAT(reports, ElementsAre(true, false));
        EXPECT_EQ(heard.size(), noRange ? 1u : 10u);
        EXPECT_EQ(layer.ChildCount(), 0);
    }
}

TEST_F(DisplayTest, AMiniatureRisesFromItsOriginalAndGoes) {
    const Object& original = Find("Prize/Icon");
    const Object& menu = Find("Menu");
    Helper::PlayMiniatureFX(original);
    // The copy is found as the last child of "Menu", so it must be fetched before anything else is
    // added there.
    const Ref<Object> copy = &menu.Child(menu.ChildCount() - 1);
    driver->Wait(1);
    EXPECT_NEAR(ScreenBounds(*copy).min.x, ScreenBounds(original).min.x, 0.1f);
    EXPECT_GT(ScreenBounds(*copy).min.y, ScreenBounds(original).min.y + 50);
    driver->Wait(0.6);
    // It is still there after 1 s, more than 50 pixels up, and has been destroyed by 1.6 s.
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace vantorel
