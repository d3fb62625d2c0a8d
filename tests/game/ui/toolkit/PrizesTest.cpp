/*
 * Covers what surrounds prizes: tooltips, reward groups, the tutorial hand, the clock, the loading
 * overlay, banners and particle effects. SetUp fills the page's groups from PRIZES, so an index
 * there names both a reward and its "Prize" object. Tooltips counts the hints that currently
 * exist, and since hints outlive the tap that opened them, tests close them before moving on.
 * Waiting matters throughout, as opening, leaving and repeating all take time.
 */
#include "WidgetTest.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/onboarding/Hint.h"
#include "game/onboarding/HintManager.h"
#include "game/startup/DevelopOptions.h"
#include "game/ui/toolkit/displays/UIClock.h"
#include "game/ui/toolkit/displays/UIHand.h"
#include "game/ui/toolkit/displays/UIRewardGroup.h"
#include "game/ui/toolkit/overlays/LoadingOverlay.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using Kind = Enums::Reward;

// Tests refer to these by position, so inserting an entry shifts the groups and the pairs of prize
// and hint number used below.
const Reward::Content PRIZES[] = {
    {Kind::Coins, "", 2500},     {Kind::Key, "", 3},
    {Kind::Chest, "Epic"},       {Kind::Powerup, "Jump", 5},
    {Kind::Powerup, "Ghost", 2}, {Kind::Powerup, "SuperAim", 1},
    {Kind::Booster, "Wish", 90}, {Kind::Booster, "Reward", 30},
};

class PrizesTest : public WidgetTest {
protected:
    void SetUp() override {
        ShowPage("Prizes");
        for (int index = 0; index < std::ssize(PRIZES); ++index) {
            // The colours repeat after five, so prize 5 has the same one as prize 0.
            Group(index).SetReward(PRIZES[index], true, static_cast<Enums::Color>(index % 5));
        }
        Get<UIClock>("Countdown").SetRemainingTime(52h);
        driver->Wait(0.5);
    }

    static UIRewardGroup& Group(int index) { return Get<UIRewardGroup>(fmt::format("Prize{}/RewardGroup", index)); }
    static std::vector<Hint*> Tooltips() { return Find("Hints").GetAllInChildren<Hint>(); }

    void TapAndWait(std::string_view path) {
        driver->Tap(path);
        driver->Wait(0.5);
    }
};

TEST_F(PrizesTest, ATooltipOpensOnReleaseUnlessThePressStrayed) {
    // The limit for straying lies between 99 and 101 pixels: the first still opens the tooltip,
    // the second doesn't.
    for (const auto& [stray, opens] : {std::pair(0, true), {99, true}, {101, false}}) {
        const Vec2 prize = Driver::CenterOf("Prize0");
        driver->Press(prize);
        driver->Move(prize + Vec2(stray, 0));
        // Holding for two seconds opens nothing; the tooltip waits for the release.
        driver->Wait(2);
        EXPECT_TRUE(Tooltips().empty());
        driver->Release();
        // An opened tooltip is still there after 5 s, unlike the plain one that leaves by itself.
        driver->Wait(5);
        EXPECT_EQ(Tooltips().size(), opens ? 1 : 0) << stray;
        if (opens) {
            // A tap elsewhere closes the open tooltip, so the next round begins with none, as its
            // first check demands.
            TapAndWait("Prize1");
        }
    }
}

TEST_F(PrizesTest, ABubblePointsAtItsTriggerAndStaysOnScreen) {
    for (const char* place :
         {R"(anchor="TopLeft" size="120")", R"(anchor="BottomRight" size="120")", R"(anchor="Fill")"}) {
        SCOPED_TRACE(place);
        Object& control = Add(fmt::format(R"(<HitArea name="Asked" {}><CustomButton hintTrigger="#Hint"/>
                                               <Object template="ui/hint_trigger" id="85"/></HitArea>)",
                                          place));
        TapAndWait("Asked");
        ASSERT_EQ(Tooltips().size(), 1);
        const Object& bubble = Tooltips()[0]->GetObject();
        // The screen in pixels, widened by 0.01 on each side against rounding.
        const Rect screen{Vec2(-0.01f), {540.01f, 960.01f}};
        // The overlap with the screen equals the bubble itself only if no part of it sticks out.
        EXPECT_EQ(screen.Intersection(ScreenBounds(bubble)), ScreenBounds(bubble));
        // Equal anchors mean a control pinned to a corner. The one that fills the screen is left
        // out, since no bubble could avoid overlapping it. A control at the top, with anchor y =
        // 1, has its bubble below and the tail pointing up.
        if (control.anchorMin == control.anchorMax) {
            const Object& tail = *bubble.Find(control.anchorMin.y == 1 ? "TailUp" : "TailDown");
            EXPECT_TRUE(tail.IsActive());
            EXPECT_NEAR(ScreenBounds(tail).Center().x, ScreenBounds(control).Center().x, 20);
            EXPECT_FALSE(ScreenBounds(bubble).Overlaps(ScreenBounds(control)));
        }
        HintManager::Instance->ReleaseHint();
        // Each round adds a control called "Asked", so the old one must go or the lookup by name
        // could find it.
        control.Destroy();
    }
}

TEST_F(PrizesTest, OneTooltipReplacesAnotherAndAPlainOneLeavesByItselfEvenInAPause) {
    // Game time stands still for the whole test, so tooltips have to open and leave without it.
    GameTime::I->scale = 0;
    TapAndWait("Notice");
    EXPECT_EQ(HintManager::Instance->NewHint(12), nullptr);
    TapAndWait("Twofold");
    // The first tooltip was never closed by hand; opening the second had to remove it.
    EXPECT_EQ(Tooltips().size(), 1);
    HintManager::Instance->NewHint("Hello");
    EXPECT_TRUE(InterfaceNode::Find("Notice").tappable);
    driver->Wait(4);
    EXPECT_TRUE(Tooltips().empty());
}

TEST_F(PrizesTest, AReusedGroupExplainsItsPresentReward) {
    TapAndWait("Prize2");
    EXPECT_EQ(TextOf("ChestName"), "Epic Chest");
    EXPECT_EQ(TextOf("Pieces"), "4x Pieces");
    EXPECT_EQ(TextOf("Club"), "10% New club");
    // Pairs a position in PRIZES with the number of the hint that explains it, for example prize 4
    // with hint 26.
    for (const auto& [prize, hint] : {std::pair(0, 12), {1, 13}, {4, 26}, {6, 85}, {7, 16}}) {
        HintManager::Instance->ReleaseHint();
        // An unknown reward is set in between, so nothing of it or of the earlier chest may
        // survive in the tooltip.
        Group(2).SetReward({Kind::Customization, "unknown"});
        Group(2).SetReward(PRIZES[prize]);
        TapAndWait("Prize2");
        EXPECT_EQ(TextOf("Words"), HintManager::GetHintText(hint));
    }
}

TEST_F(PrizesTest, TheHandRepeatsItsGestureUntilItIsStopped) {
    const float& alpha = Get<CanvasGroup>("TutorialHand").alpha;
    const auto handX = [] { return Find("Stroke/Hand").WorldPosition().x; };
    // The stroke reaches 90 pixels to either side of the middle at 270, and the two directions
    // swap its ends.
    for (const auto& [direction, from, to] :
         {std::tuple(UIHand::Direction::Left, 360, 180), {UIHand::Direction::Right, 180, 360}}) {
        UIHand::I->Animate({0, 0, 5}, direction);
        EXPECT_NEAR(handX(), from, 0.5);
        driver->Wait(1.5);
        // Asking again for the gesture that is already running must not restart it: the hand is
        // still at the far end, not back at the start.
        UIHand::I->Animate({0, 0, 5}, direction);
        EXPECT_NEAR(handX(), to, 0.5);
    }
    // Alpha falling to 0 and then rising to 1 shows that the gesture comes round again; after Stop
    // it must not rise for 5 s.
    EXPECT_TRUE(driver->WaitUntil([&] { return alpha == 0; }, 5));
    EXPECT_TRUE(driver->WaitUntil([&] { return alpha == 1; }, 5));
    UIHand::I->Stop();
    EXPECT_FALSE(driver->WaitUntil([&] { return alpha > 0; }, 5));
}

TEST_F(PrizesTest, AClockKeepsItsWidthWithinAMinute) {
    auto& countdown = Get<UIClock>("Countdown");
    const auto widthAt = [&](TimeSpan remaining) {
        countdown.SetRemainingTime(remaining);
        driver->RunFrames(2);
        return countdown.GetObject().size.x;
    };
    const float width = widthAt(10min + 40s);
    EXPECT_EQ(widthAt(10min + 1s), width);
    EXPECT_LT(widthAt(9min + 40s), width);
}

TEST_F(PrizesTest, ARetryKeepsTheOverlayAndACancelHidesItFirst) {
    LoadingOverlay& overlay = *LoadingOverlay::I;
    std::vector<std::pair<bool, bool>> answers;
    // Set once, outside the loop: the "Cancel" round relies on "Retry" having left the overlay
    // active.
    overlay.SetActive(true);
    for (const char* button : {"Retry", "Cancel"}) {
        // Records whether the overlay is active at the moment of the answer, since a look
        // afterwards couldn't show which came first.
        overlay.ShowError("Failed", [&](bool retry) { answers.emplace_back(retry, overlay.GetObject().IsActive()); });
        driver->Wait(0.5);
        TapAndWait(button);
    }
    EXPECT_THAT(answers, testing::ElementsAre(std::pair(true, true), std::pair(false, false)));
}

TEST_F(PrizesTest, TheBannersTakeNoRoomWithLocalContent) {
    const Object& screen = Add(R"(<Object anchor="Fill"><Object name="View" anchor="Fill" margin="0 100 0 224"/>
                                    <Object template="ui/banners" viewport="#View"/></Object>)");
    EXPECT_FALSE(screen.Find("Banners")->IsActive());
    // The top margin of 100 units takes 50 of the 960 pixels, leaving 910. The bottom margin of
    // 224 reserved for the banners is given back.
    EXPECT_EQ(ScreenBounds(*screen.Find("View")), Rect({0, 0}, {540, 910}));
}

TEST_F(PrizesTest, TheBannersShowFromThePassesUnlockingToItsPurchase) {
    // Set before the banners are created, so they find this environment when they start.
    DevelopOptions::I->AssetsEnv = DevelopOptions::Environments::Test;
    const Object& screen = Add(R"(<Object anchor="Fill"><Object name="View" anchor="Fill"/>
                                    <Object name="Banners" size="1080 224"><UIBanners viewport="#View"/></Object>
                                  </Object>)");
    const auto expectShown = [&](bool shown) {
        EXPECT_EQ(screen.Find("Banners")->IsActive(), shown);
        // A banner of 224 units lifts the view's lower edge by 112 pixels. No frame runs between a
        // change to the player and the check, so the banners must react at once.
        EXPECT_EQ(ScreenBounds(*screen.Find("View")), Rect({0, shown ? 112 : 0}, {540, 960}));
    };
    expectShown(false);
    player->PassUnlocked = true;
    expectShown(true);
    player->PassPurchased = true;
    expectShown(false);
}

TEST_F(PrizesTest, AnEffectIsRemovedOnceItsLastParticleHasDied) {
    const Ref<Object> effect =
        &Add(R"(<InterfaceParticles sprite="sparkle" burst="3" lifetime="0.2"><AutodestructParticles/>
                                         <InterfaceParticles sprite="sparkle" burst="3" lifetime="3"/></InterfaceParticles>)");
    // The outer burst ended after 0.2 s, but the inner one lives for 3 s and must keep the whole
    // effect alive until then.
    driver->Wait(1.5);
    EXPECT_TRUE(effect);
    driver->Wait(1.5);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace vantorel
