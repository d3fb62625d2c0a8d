/*
 * Opens the end-of-match window straight from the menu, with no match played, and checks what the
 * player is credited with and what the window shows. The two are tested apart: amounts reach the
 * player's data at once, while the labels catch up over the following seconds. Further tests cover
 * the reward booster, the offer to buy lost gems back, and the different pay of the onboarding
 * stages.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/graphics/Label.h"
#include "game/ui/hud/FinalResultWindow.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using Stages = OnboardingStage;
using testing::ElementsAre;

class FinalResultWindowTest : public MenuTest {
protected:
    // The place counts from zero, so 0 is the winner. Most tests leave crowns and trophies at
    // their defaults, which is why 6 trophies, or 12 with a booster, recur in the checks.
    static void Finish(int place, int gems, int crowns = 2, int trophies = 6) {
        SharedWindowManager::Open<FinalResultWindow>()->Init(place, gems, crowns, trophies);
    }
};

TEST_F(FinalResultWindowTest, EverythingIsSavedInTheFrameThatItOpens) {
    EnterMenu(Stages::OnboardingFinished, [] { Player().Trophies = 200; });
    Finish(0, 7);
    // A single frame is too short for any count-up, so the label still reads 0 although three
    // parts are found after the next EnterMenu. Trophies go from 200 to 206 in the same way.
    driver->RunFrames(1);
    EXPECT_EQ(Find("FinalResult/Club/Progress").Get<Label>()->text, "0/20");

    EnterMenu();
    EXPECT_EQ(Player().Trophies, 206);
    EXPECT_EQ(Player().Gems, 7);
    EXPECT_EQ(Player().Crowns, 2);
    EXPECT_EQ(FirstClub().Parts(), 3);
    EXPECT_TRUE(Player().PendingChests().chests[0].value().UnlockTime);
}

TEST_F(FinalResultWindowTest, ABeginnerWinsOnlyTrophies) {
    EnterMenu(Stages::FirstGame);
    Finish(0, 7);
    EXPECT_EQ(Player().Trophies, 6);
    EXPECT_EQ(Player().Gems, 0);
    EXPECT_EQ(Player().Crowns, 0);
    EXPECT_FALSE(Player().IsChestPending());
}

TEST_F(FinalResultWindowTest, ABoosterDoublesAndTheFirstTapOnlyHurriesThat) {
    EnterMenu(Stages::OnboardingFinished, [] { Player().AddRewardBoosterMinutes(30); });
    Finish(2, 4);
    EXPECT_EQ(Player().Trophies, 12);
    EXPECT_EQ(Player().Gems, 8);
    driver->Wait(0.55);
    EXPECT_EQ(TextOf("Trophies/Amount"), "6");
    // At 0.55 seconds the label still shows the undoubled 6. This tap jumps to 12 and leaves the
    // window open; the second tap on Claim closes it.
    TapAndWait("Body/Claim");
    ASSERT_THAT(Windows(), ElementsAre("FinalResultWindow"));
    EXPECT_EQ(TextOf("Trophies/Amount"), "12");

    // Neither the back key nor a tap in the corner may close the window, so Claim stays the one
    // way out that is tried here.
    driver->Run("key back");
    driver->Tap(Vec2(4, 4));
    driver->Wait(1);
    ASSERT_THAT(Windows(), ElementsAre("FinalResultWindow"));
    TapAndWait("Body/Claim");
    EXPECT_THAT(Windows(), testing::IsEmpty());
    driver->Wait(6);
    EXPECT_TRUE(Find("Chest0").IsActive());
    EXPECT_TRUE(InterfaceNode::Find("PlayPlace/Play").tappable);
}

TEST_F(FinalResultWindowTest, LostGemsAreOfferedOnlyWhenTheyWouldReachAReward) {
    struct Case {
        int trophies;
        int gems;
        bool isOffered;
    };
    EnterMenu();
    // Each refused case differs from the last, offered one in a single number: one trophy fewer,
    // no gems, or 2 gems instead of 12.
    for (const auto& [trophies, gems, isOffered] :
         {Case{149, 12, false}, {150, 0, false}, {150, 2, false}, {150, 12, true}}) {
        SharedWindowManager::Open<FinalResultWindow>()->SetActive(false);
        Player().Trophies = trophies;
        Finish(3, gems);
        driver->Wait(1);
        EXPECT_EQ(Windows().back() == "LostGemsWindow", isOffered) << trophies << " trophies, " << gems << " gems";
        EXPECT_EQ(Player().Gems, 0);
    }
}

TEST_F(FinalResultWindowTest, BoostedGemsThatAreBoughtBackAreDoubledAfterwards) {
    EnterMenu(Stages::OnboardingFinished, [] {
        Player().Trophies = 200;
        Player().AddRewardBoosterMinutes(30);
    });
    const int coins = Player().Coins;
    Finish(4, 6);
    driver->Wait(2);
    TapAndWait("Gain");
    EXPECT_EQ(Player().Gems, 12);
    // The price is for the doubled amount: 12 gems at 5 coins each make 60. The label starts from
    // the plain 6 and doubles later.
    EXPECT_EQ(Player().Coins, coins - 60);
    EXPECT_EQ(TextOf("Gems/Amount"), "6");
    driver->Wait(2);
    EXPECT_EQ(TextOf("Gems/Amount"), "12");
}

TEST_F(FinalResultWindowTest, APowerupLessonPaysInItsOwnKind) {
    // Settings must be in place before Start, and the lesson is chosen before the home screen is
    // awaited, so that the window opens with that lesson active.
    const auto finishLesson = [this](Stages lesson) {
        launch.settings = {"developMenu=true"};
        Start().Wait(1);
        OnboardingController::I->InitOnboarding(lesson);
        ASSERT_TRUE(driver->WaitUntil([] { return HomeScreen::I != nullptr; }, 30));
        Finish(0, 9);
    };
    finishLesson(Stages::PowerupJump);
    EXPECT_EQ(Player().GetPowerupCount(Enums::Powerup::Jump), FinalResultWindow::ONBOARDING_POWERUPS);
    // Finishing again must not pay the lesson's powerups a second time.
    Finish(0, 9);
    EXPECT_EQ(Player().GetPowerupCount(Enums::Powerup::Jump), FinalResultWindow::ONBOARDING_POWERUPS);

    finishLesson(Stages::PowerupMagnet);
    // In this lesson the 9 that would have been gems is paid as coins.
    EXPECT_EQ(Player().Coins, TemporaryStorage::INITIAL_COINS + 9);
    EXPECT_EQ(Player().Trophies, 0);
}

}  // namespace
}  // namespace vantorel
