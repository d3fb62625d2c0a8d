#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "game/match/GameController.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using Stages = OnboardingStage;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char PLAY[] = "PlayPlace/Play";

class HomeScreenTest : public MenuTest {
protected:
    static int HomeBadge() { return InGameNotifications::I->GetNotificationCount(InGameNotifications::IDs::Home); }
    static bool IsInMatch() { return GameController::I->gameState != GameController::GameState::Menu; }
};

TEST_F(HomeScreenTest, PlayStartsAnEarlyMatchAtOnceAndShowsTheCoursesOfALaterOne) {
    EnterMenu(Stages::SecondGame);
    TapAndWait(PLAY);
    EXPECT_TRUE(IsInMatch());

    EnterMenu();
    EXPECT_EQ(OnboardingController::I->Stage(), std::nullopt);
    TapAndWait(PLAY);
    ASSERT_THAT(Windows(), ElementsAre("LevelEntryWindow"));
    EXPECT_FALSE(IsInMatch());
    driver->Wait(8);
    EXPECT_EQ(TextOf("Course2/CourseName"), Helper::Translate(Player().GeneratedLevels[2]->translationID));
    TapAndWait("StartMatch");
    EXPECT_TRUE(IsInMatch());
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(HomeScreenTest, WhatIsLockedNeverKeepsThePlayerFromPlaying) {
    EnterMenu(Stages::OnboardingFinished, [] {
        Player().Trophies = 200;
        Player().AddPowerup(Enums::Powerup::Jump, 1);
        Player().AddPowerup(Enums::Powerup::Ghost, 1);
    });
    for (const char* locked : {"Buttons/Tab0", "Buttons/Tab4", "PassButton", "EmotesButton", "TopBar/Keys"}) {
        TapAndWait(locked);
        EXPECT_EQ(HomeScreen::I->mainBar->GetCurrentScreen(), HomeScreen::HOME) << locked;
        driver->Tap(Vec2(270, 400));
        driver->Wait(1);
    }
    TapAndWait(PLAY);
    EXPECT_THAT(Windows(), ElementsAre("LevelEntryWindow"));
    EXPECT_EQ(OnboardingController::I->LastStage(), Stages::OnboardingFinished);
}

TEST_F(HomeScreenTest, ChestsCountDownWearKeyBadgesAndMoveUpWhenOneIsClaimed) {
    EnterMenu(Stages::OnboardingFinished, [] {
        Player().StartChestUnlock(Player().AddChest(Enums::Rarity::Common));
        Player().AddChest(Enums::Rarity::Rare);
    });
    EXPECT_THAT(TextOf("Chest0/Face/Plate/Time"), testing::StartsWith("1h 59m"));
    EXPECT_EQ(TextOf("Chest1/Face/Plate/Time"), Helper::FormatTime(6h));
    EXPECT_EQ(HomeBadge(), 0);

    Player().Keys = 1;
    driver->Wait(0.2);
    EXPECT_EQ(HomeBadge(), 2);
    TapAndWait("Chest1");
    EXPECT_EQ(HomeBadge(), 1);
    driver->Tap(Vec2(270, 400));

    driver->Run("skip 7200");
    driver->Wait(1);
    EXPECT_EQ(TextOf("Chest0/Face/Plate/Time"), "Claim");
    EXPECT_EQ(HomeBadge(), 0);
    const int coins = Player().Coins;
    TapAndWait("Chest0");
    EXPECT_GT(Player().Coins, coins);
    EXPECT_EQ(TextOf("Chest0/Face/Plate/Time"), Helper::FormatTime(6h));
    EXPECT_FALSE(Find("Chest1").IsActive());
}

TEST_F(HomeScreenTest, TheBallComesToRestOnTheGreenOfAnyScreen) {
    for (const int height : {960, 1260}) {
        launch.size = {540, height};
        EnterMenu();
        const Rect ball = ScreenBounds(Find("MenuBall"));
        const Vec2 tee = ScreenBounds(Find("Home/Tee")).Center();
        EXPECT_NEAR(ball.min.y, tee.y, 1) << height;
        EXPECT_NEAR(ball.Center().x, tee.x, 1) << height;
    }
}

TEST_F(HomeScreenTest, ASideBarThatIsFullSendsButtonsToTheOther) {
    EnterMenu();
    while (HomeScreen::I->AddButtonToLeft()) {
        ASSERT_LE(Find("LeftBar").ChildCount(), HomeScreen::maxButtonsInSideBar);
    }
    EXPECT_EQ(Find("RightBar").ChildCount(), HomeScreen::maxButtonsInSideBar);
    Find("RightBar").Child(HomeScreen::maxButtonsInSideBar - 1).Destroy();
    driver->RunFrames(1);
    EXPECT_TRUE(HomeScreen::I->AddButtonToLeft());
}

}  // namespace
}  // namespace vantorel
