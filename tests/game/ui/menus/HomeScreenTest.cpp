/*
 * Checks the home screen: where Play leads, how chest slots and the key badge change, where the
 * ball rests, and how the side bars share out their buttons. Each test enters the menu with a
 * player prepared in a callback, acts through taps on object paths or direct calls, and reads back
 * windows, texts and bounds. Entering the menu again within a test starts from a newly prepared
 * player.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "game/match/GameController.h"
#include "game/ui/menus/home/TournamentButton.h"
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
    // No onboarding stage is running now, which is what makes Play open the window of courses.
    EXPECT_EQ(OnboardingController::I->Stage(), std::nullopt);
    TapAndWait(PLAY);
    ASSERT_THAT(Windows(), ElementsAre("LevelEntryWindow"));
    EXPECT_FALSE(IsInMatch());
    // The reels must settle first, as a course has no name on show while its reel spins.
    driver->Wait(8);
    EXPECT_EQ(TextOf("Course2/CourseName"), Helper::Translate(Player().GeneratedLevels[2]->translationID));
    TapAndWait("StartMatch");
    EXPECT_TRUE(IsInMatch());
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(HomeScreenTest, PlayLeadsToTheNextMatchPastAClaimedRankAndAKnownPowerup) {
    EnterMenu(Stages::OnboardingFinished, [] {
        Player().Trophies = 200;
        // An unclaimed rank would come before the match.
        SaveFile::I->SetInt("TrophyRoadClaimed_22", 1);  // the rank that 200 trophies reach
        Player().AddPowerup(Enums::Powerup::Jump, 1);
        Player().AddPowerup(Enums::Powerup::Ghost, 1);
        // A new jump would be announced first, with its lesson.
        Player().SetPowerupExplained(Enums::Powerup::Jump);
    });
    TapAndWait(PLAY);
    EXPECT_THAT(Windows(), ElementsAre("LevelEntryWindow"));
    // The last stage is unchanged, so Play set off no lesson on its way.
    EXPECT_EQ(OnboardingController::I->LastStage(), Stages::OnboardingFinished);
}

TEST_F(HomeScreenTest, ChestsCountDownWearKeyBadgesAndMoveUpWhenOneIsClaimed) {
    EnterMenu(Stages::OnboardingFinished, [] {
        // Only the common chest starts to unlock; the rare one keeps its full six hours until the
        // end of the test.
        Player().StartChestUnlock(Player().AddChest(Enums::Rarity::Common));
        Player().AddChest(Enums::Rarity::Rare);
    });
    // Two hours less the moments that entering the menu took, hence only the start of the text.
    EXPECT_THAT(TextOf("Chest0/Face/Plate/Time"), testing::StartsWith("1h 59m"));
    EXPECT_EQ(TextOf("Chest1/Face/Plate/Time"), Helper::FormatTime(6h));
    EXPECT_EQ(HomeBadge(), 0);

    Player().Keys = 1;
    driver->Wait(0.2);
    // One key counts for every chest it could open, so two chests make 2.
    EXPECT_EQ(HomeBadge(), 2);
    TapAndWait("Chest1");
    EXPECT_THAT(Windows(), ElementsAre("ChestUnlockWindow"));
    EXPECT_EQ(HomeBadge(), 1);
    driver->Run("key back");

    // 7200 seconds are the whole two hours of the common chest.
    driver->Run("skip 7200");
    driver->Wait(1);
    EXPECT_EQ(TextOf("Chest0/Face/Plate/Time"), "Claim");
    EXPECT_EQ(HomeBadge(), 0);
    TapAndWait("Chest0");
    EXPECT_THAT(Windows(), ElementsAre("ChestClaimWindow"));
    // The rare chest has moved into the first slot, its time untouched by the skip since its
    // unlocking never began.
    EXPECT_EQ(TextOf("Chest0/Face/Plate/Time"), Helper::FormatTime(6h));
    EXPECT_FALSE(Find("Chest1").IsActive());
}

TEST_F(HomeScreenTest, TheBallComesToRestOnTheGreenOfAnyScreen) {
    for (const int height : {960, 1260}) {
        // The size must be set before the menu is entered, as the launch uses it.
        launch.size = {540, height};
        EnterMenu();
        const Rect ball = ScreenBounds(Find("MenuBall"));
        const Vec2 tee = ScreenBounds(Find("Home/Tee")).Center();
        // The lower edge of the ball, not its centre, meets the middle of the tee.
        EXPECT_NEAR(ball.min.y, tee.y, 1) << height;
        EXPECT_NEAR(ball.Center().x, tee.x, 1) << height;
    }
}

TEST_F(HomeScreenTest, ASideBarThatIsFullSendsButtonsToTheOther) {
    EnterMenu();
    // The call goes on succeeding after the left bar is full, as long as the right one has room,
    // and the left must never exceed its limit meanwhile.
    while (HomeScreen::I->AddButtonToLeft()) {
        ASSERT_LE(Find("LeftBar").ChildCount(), HomeScreen::maxButtonsInSideBar);
    }
    EXPECT_EQ(Find("RightBar").ChildCount(), HomeScreen::maxButtonsInSideBar);
    Find("RightBar").Child(HomeScreen::maxButtonsInSideBar - 1).Get<TournamentButton>()->Remove();
    // The button leaves the bar only after a moment, so the count waits for it.
    driver->Wait(0.5);
    EXPECT_EQ(Find("RightBar").ChildCount(), HomeScreen::maxButtonsInSideBar - 1);
    // One free place on the right is enough for a button meant for the left.
    EXPECT_TRUE(HomeScreen::I->AddButtonToLeft());
}

}  // namespace
}  // namespace vantorel
