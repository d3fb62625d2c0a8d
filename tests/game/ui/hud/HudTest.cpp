/*
 * Plays real matches through taps, drags and the back key, and checks the bar, the result table,
 * the ball labels and the windows above them. Most tests call StartRound, which leaves the
 * opponents standing still, then act through Tap, Shoot or DropBallIntoHole and read the state
 * from the game's singletons or from named interface objects. Steps that would take too long to
 * play out are forced by raising events, placing balls or starting the countdown directly. The
 * waits matter, since many checks fall before, during or after an animation.
 */
#include <nlohmann/json.hpp>

#include "engine/render/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/round/HoleController.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/OpponentController.h"
#include "game/match/emotes/EmotesManager.h"
#include "game/onboarding/HintBubble.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/hud/bar/ConsumablesUIController.h"
#include "game/ui/hud/result/Result.h"
#include "game/ui/hud/windows/LostGemsWindow.h"
#include "game/ui/hud/windows/PauseWindow.h"
#include "game/ui/menus/shop/BuyBoosterWindow.h"
#include "support/MatchTest.h"

namespace vantorel {
namespace {

using Enums::Powerup;
using Pages = BottomBarGame::Pages;
using testing::ElementsAre;
using testing::IsEmpty;

class HudTest : public MatchTest {
protected:
    // Launching here makes the singletons available to the test body, which may change the
    // player's data before StartRound.
    HudTest() { Launch(); }

    static TemporaryStorage& Player() { return *TemporaryStorage::I; }
    static BottomBarGame& Bar() { return *BottomBarGame::I; }
    static Result& Table() { return *Loading::I->GetResult(); }
    static OpponentController& Opponent(int index) { return *MatchController::I->opponents.at(index); }
    // Rows are named after the player and not the rank, so Row0 stays the same player's row when
    // the table is sorted and the rows move.
    static ResultRow& Row(int player) { return *Find(fmt::format("Rows/Row{}", player)).Get<ResultRow>(); }
    // Shows also needs every parent to be active, while IsOn reads the object's own switch. An
    // object that is on inside a hidden page passes IsOn but not Shows.
    static bool Shows(std::string_view path) { return Find(path).IsActiveInHierarchy(); }
    static bool IsOn(std::string_view path) { return Find(path).IsActive(); }

    /// The opponents stay on the tee.
    void StartRound() {
        StartMatch();
        AwaitRound(GameState::PlayingFirst);
        // The replays belong to the running round, so they are stopped after it has begun.
        MatchController::I->StopAllReplays();
    }

    void Tap(std::string_view pathEnding) {
        driver->Tap(pathEnding);
        driver->Wait(0.6);
    }

    // Pulls the ball back 40 units further than the distance at which a pull starts, converted to
    // screen pixels. With a start distance of 60 and 2 pixels to the unit, the drag would be 200
    // pixels long. It returns when the next shot is possible, so calls can follow each other.
    void Shoot() {
        const Vec2 ring = Driver::CenterOf("BallRing");
        const float pull = PlayerController::I->pullController->StartPullDistance + 40;
        driver->Drag(ring, ring + Vec2(0, pull * Canvas::PixelsPerUnit()));
        Await("the ball", Driver::CanShoot);
    }

    void DropBallIntoHole() {
        // The ball is set just above the hole and falls in by itself. This adds no shot: two calls
        // of Shoot followed by this give a score of 2.
        PlayerController::I->SetPlayerPosition(HoleController::I->GetHolePosition() + Vec3(0, 0.3f, 0), true);
        Await("the hole", [] { return LevelController::I->playerInHole; });
        driver->Wait(1);
    }
};

TEST_F(HudTest, TheSettingsPagePausesAndItsWindowLeavesTheMatch) {
    StartRound();
    Tap("OpenSettings");
    EXPECT_EQ(GameTime::I->scale, 0);
    Tap("SettingsPage/Music");
    EXPECT_FALSE(Player().Music);
    EXPECT_TRUE(Shows("SettingsPage/Music/Cross"));
    EXPECT_FALSE(Shows("SettingsPage/Sounds/Cross"));

    Tap("SettingsPage/Exit");
    EXPECT_THAT(Windows(), ElementsAre("QuitWindow"));
    driver->Run("key back");
    EXPECT_THAT(Windows(), IsEmpty());
    // The back key closed the quit window alone. The settings page is still open behind it, so
    // time must stay stopped until the player leaves.
    EXPECT_EQ(GameTime::I->scale, 0);

    Tap("SettingsPage/Exit");
    Tap("Leave");
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_EQ(GameTime::I->scale, 1);
    EXPECT_FALSE(IsOn("PauseOverlay"));
    AwaitHome();
    EXPECT_FALSE(CanTap("OpenSettings"));
}

TEST_F(HudTest, APauseInMidPullCallsTheShotOff) {
    StartRound();
    const Vec2 ring = Driver::CenterOf("BallRing");
    // The pull is made of single steps, as Driver's Drag would leave no room for the back key
    // while the finger is down. The move and release after the pause must not fire the ball, so
    // the shot count stays at 0 until the real Shoot.
    driver->Run(fmt::format("press {:.0f} {:.0f}", ring.x, ring.y));
    driver->Run(fmt::format("move {:.0f} {:.0f}", ring.x, ring.y + 100));
    driver->Run("key back");
    driver->Run(fmt::format("move {:.0f} {:.0f}", ring.x, ring.y + 120));
    driver->Run("release");
    ASSERT_EQ(Bar().Page, Pages::Settings);
    Tap("SettingsPage/Resume");
    EXPECT_THAT(GameController::I->shots, ElementsAre(0, 0, 0));
    Shoot();
    EXPECT_THAT(GameController::I->shots, ElementsAre(1, 0, 0));
}

TEST_F(HudTest, ThePauseDialogLeadsToTheQuitWindowWhichGivesWayToALoad) {
    SharedWindowManager::Open<PauseWindow>();
    TapWhenShown("ToMenu");
    driver->Wait(0.5);
    EXPECT_THAT(Windows(), ElementsAre("QuitWindow"));
    SharedWindowManager::CloseWindows();
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(HudTest, APowerupIsArmedByATapAndUsedUpByTheShot) {
    Player().AddPowerup(Powerup::Jump, 1);
    // Else Play would first offer its lesson.
    Player().SetPowerupExplained(Powerup::Jump);
    const int owned = Player().GetPowerupCount(Powerup::Jump);
    StartRound();
    Tap("MainPage/Jump");
    // The second tap disarms the powerup again, so the following shot leaves the stock untouched.
    Tap("MainPage/Jump");
    Shoot();
    EXPECT_EQ(Player().GetPowerupCount(Powerup::Jump), owned);

    Tap("MainPage/Jump");
    EXPECT_TRUE(PlayerController::I->jumpActive);
    Shoot();
    EXPECT_EQ(Player().GetPowerupCount(Powerup::Jump), owned - 1);
    EXPECT_THAT(ConsumablesUIController::I->PowerupsUsed, ElementsAre(1, 0, 0));

    // Empties the stock: one of the owned powerups was used, so owned - 1 remain and 1 - owned is
    // added. With 3 owned, 2 are left and -2 brings them to 0. A tap then cannot arm the powerup,
    // and the plus sign appears.
    Player().AddPowerup(Powerup::Jump, 1 - owned);
    Tap("MainPage/Jump");
    EXPECT_FALSE(PlayerController::I->jumpActive);
    EXPECT_TRUE(Shows("MainPage/Jump/Plus"));
    // The purchase event is raised directly, without the shop, to see that the button refreshes
    // its count and hides the plus sign.
    BuyBoosterWindow::OnBoosterBought.Raise(Powerup::Jump, 3);
    EXPECT_EQ(TextOf("Jump/Face/Stock/Count"), "3");
    EXPECT_FALSE(Shows("MainPage/Jump/Plus"));

    BuyBoosterWindow::OnBoosterBought.Raise(Powerup::SuperAim, 3);
    Tap("MainPage/SuperAim");
    EXPECT_FALSE(PlayerController::I->superAimActive) << "it stays locked until the next course";
}

TEST_F(HudTest, ALessonLendsItsPowerupAndLocksTheOthers) {
    launch.settings = {"developMenu=true"};
    Start().Wait(0.2);
    // With two in stock, the lock on SuperAim cannot come from having none; it comes from the
    // lesson.
    Player().AddPowerup(Powerup::SuperAim, 2);
    OnboardingController::I->InitOnboarding(OnboardingStage::PowerupJump);
    UIController::I->OnLevelSelected("forest_e4");
    driver->Wait(0.5);
    EXPECT_TRUE(IsOn("MainPage/Jump/Free"));
    EXPECT_FALSE(IsOn("MainPage/Jump/Lock"));
    EXPECT_TRUE(IsOn("MainPage/SuperAim/Lock"));
    EXPECT_FALSE(IsOn("MainPage/SuperAim/Stock"));
}

TEST_F(HudTest, TheBarDoesNotPauseBehindTheLoadingScreen) {
    StartRound();
    // The loading screen is laid over a running round, where the back key would otherwise open the
    // settings page and stop time.
    Loading::I->ShowLevelLoading(GameState::PlayingFirst);
    driver->Run("key back");
    EXPECT_EQ(GameTime::I->scale, 1);
}

TEST_F(HudTest, AHoledPlayerIsReportedAndCanFoldTheTableAway) {
    StartRound();
    Shoot();
    Shoot();
    DropBallIntoHole();
    EXPECT_THAT(Row(0).Score, ElementsAre(2, 0, 0));
    EXPECT_THAT(Row(0).ScoreWithoutPenalty, ElementsAre(2, 0, 0));
    EXPECT_FALSE(Row(0).TimedOut[0]);
    // The table has opened by itself once the ball is in the hole.
    EXPECT_EQ(Bar().GetObject().size.y, Bar().ExpandedHeight);

    const Vec2 handle = Driver::CenterOf("Expand/Handle");
    // A short sideways drag is not a tap and must leave the table open. The plain tap below folds
    // it.
    driver->Drag(handle, handle + Vec2(30, 0));
    driver->Wait(0.6);
    EXPECT_EQ(Bar().GetObject().size.y, Bar().ExpandedHeight);
    Tap("Expand/Handle");
    EXPECT_EQ(Bar().GetObject().size.y, 0);
    Tap("OpenSettings");
    // The handle must also bring the table back while the settings page is open.
    Tap("Expand/Handle");
    EXPECT_EQ(Bar().GetObject().size.y, Bar().ExpandedHeight);
}

TEST_F(HudTest, NoTooltipOutlastsItsRoundOrTheTable) {
    const auto isTooltipShown = [] { return World::I->Root().GetInChildren<HintBubble>() != nullptr; };
    StartRound();
    DropBallIntoHole();
    Tap("Dial");
    ASSERT_TRUE(isTooltipShown());
    // The countdown ends the round although the opponents never hole their balls. The tooltip
    // opened from the dial has to go with it.
    LevelController::I->StartCountdown();
    Await(
        "the round's end", [] { return State() != GameState::PlayingFirst; }, 60);
    driver->Wait(1);
    EXPECT_FALSE(isTooltipShown());

    // This tooltip belongs to the table shown between rounds, so the start of the second round
    // must remove it.
    Tap("Row0/Total");
    ASSERT_TRUE(isTooltipShown());
    AwaitRound(GameState::PlayingSecond);
    EXPECT_FALSE(isTooltipShown());
}

TEST_F(HudTest, TheEndOfTheGraceReportsEveryoneWhoHasAReplay) {
    StartRound();
    // Players are numbered with the user as 0, so opponent 4 is player 5. Without a replay that
    // player gets no report: rows 0 to 4 show 10 and a time-out, row 5 keeps a total of 0 and the
    // last position, 5.
    Opponent(4).replay = nullptr;
    LevelController::I->StartCountdown();
    Await("the grace's end", [] { return LevelController::I->didGracePeriodEnd; });
    driver->Wait(0.5);
    for (int player = 0; player < 5; ++player) {
        EXPECT_THAT(Row(player).Score, ElementsAre(10, 0, 0));
        EXPECT_TRUE(Row(player).TimedOut[0]);
    }
    EXPECT_EQ(Row(5).Total(), 0);
    EXPECT_EQ(Row(5).LastPosition, 5);
    EXPECT_FALSE(IsOn("Row0/Sum"));
    // The sum appears with a delay: it is absent half a second after the grace and present at
    // about 1.2 seconds.
    driver->Wait(0.7);
    EXPECT_TRUE(IsOn("Row0/Sum"));
}

TEST_F(HudTest, TheTableCrownsRanksAndPaysAndIsEmptiedForTheNextMatch) {
    // The other arguments of SetScore are equal for everyone, so shots alone decide. The order is
    // 3, 1, 5, 0, 4, 2, which puts the user in fourth place, just outside the three winners.
    constexpr std::array SHOTS = {5, 3, 7, 2, 6, 4};
    for (int player = 0; player < Result::ROW_COUNT; ++player) {
        Table().SetScore(0, player, SHOTS.at(player), 20, 2, false);
    }
    Player().PassUnlocked = false;
    Table().SetRound(0);
    EXPECT_EQ(Row(3).GetCrowns(), 1);
    Player().PassUnlocked = true;
    Table().SetRound(0);
    EXPECT_EQ(Row(3).GetCrowns(), 2);
    EXPECT_THAT(Table().GetWinningPlayers(), ElementsAre(3, 1, 5));

    const int played = Player().MatchesPlayed;
    Table().SetRewards();
    EXPECT_EQ(Player().MatchesPlayed, played + 1);
    EXPECT_EQ(Row(0).Trophies, 4);
    driver->Wait(0.6);
    // Player 5 came third and player 0 fourth, so row 5 has to lie higher.
    EXPECT_GT(Row(5).GetObject().position.y, Row(0).GetObject().position.y);
    EXPECT_TRUE(IsOn("Row0/Lost"));
    EXPECT_FALSE(IsOn("Row5/Lost"));

    Table().Reset();
    // The table is emptied while the loss marks are still appearing one after another. Two seconds
    // give a mark left over from the old match time to show up, which it must not.
    driver->Wait(2);
    EXPECT_EQ(Row(3).Total(), 0);
    // An emptied row reports one crown, not zero.
    EXPECT_EQ(Row(3).GetCrowns(), 1);
    EXPECT_EQ(Row(3).LastPosition, 0);
    EXPECT_FALSE(IsOn("Row0/Lost"));
    EXPECT_FALSE(IsOn("Row2/Lost")) << "its loss was still to come";
}

TEST_F(HudTest, NamesAndBubblesFollowTheBallsThatAreInSight) {
    Player().EmotesUnlocked = true;
    StartRound();
    EXPECT_EQ(Find("BallName0").Get<Label>()->text, Opponent(0).replay->playerName);
    Tap("OpenEmotes");
    Tap("Emote2");
    EXPECT_EQ(Bar().Page, Pages::Main);
    EXPECT_TRUE(Shows("PlayerBubble"));

    const Object& camera = CameraController::I->camera->GetObject();
    // Places an opponent's ball on the camera's line of sight, at a distance that is negative for
    // a spot behind the camera.
    const auto place = [&](int opponent, float ahead) {
        Opponent(opponent).GetObject().SetWorldPosition(camera.WorldPosition() + camera.Forward() * ahead);
    };
    place(0, 8);
    place(1, 40);
    place(2, -5);
    // A bubble that its replay sent before it was stopped runs out first.
    ASSERT_TRUE(driver->WaitUntil([] { return !Shows("BallBubble3"); }, 5));
    // Marks the ball as already holed, which must hide both its name and its bubble.
    Opponent(3).opponentInHoleFired = true;
    // Senders are numbered with the user as 0, so 1 to 4 are opponents 0 to 3.
    for (int ball = 1; ball <= 4; ++ball) {
        EmotesManager::I->SendEmote(*Player().GetEmote(0), ball);
    }
    driver->Wait(0.2);
    // Names shrink with distance: about half size at 8 units and 0.2 at 40.
    EXPECT_NEAR(Find("BallName0").scale.x, 0.5, 0.02);
    EXPECT_FLOAT_EQ(Find("BallName1").scale.x, 0.2f);
    EXPECT_FALSE(Shows("BallName2"));
    EXPECT_EQ(Find("BallBubble2").Get<CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(Shows("BallName3"));
    EXPECT_FALSE(Shows("BallBubble3"));
    driver->Wait(3);
    EXPECT_FALSE(Shows("PlayerBubble"));
}

TEST_F(HudTest, ANameGivesWayToANearerOneThatCoversIt) {
    StartRound();
    const Object& camera = CameraController::I->camera->GetObject();
    // Waits after each move so that the label's fade has ended before its alpha is read.
    const auto place = [&](int opponent, float ahead) {
        Opponent(opponent).GetObject().SetWorldPosition(camera.WorldPosition() + camera.Forward() * ahead);
        driver->Wait(0.5);
    };
    // Both balls lie on the same line, 0.2 apart, so their names overlap and the further one fades
    // out. Moving the nearer ball behind the camera brings it back.
    place(0, 6.2f);
    place(1, 6);
    EXPECT_EQ(Find("BallName0").Get<Label>()->color.a, 0);
    EXPECT_EQ(Find("BallName1").Get<Label>()->color.a, 1);
    place(1, -5);
    EXPECT_EQ(Find("BallName0").Get<Label>()->color.a, 1);
}

TEST_F(HudTest, ADimmerThatReturnsDuringItsFadeStaysAndAPullClearsIt) {
    StartRound();
    // The last signal arrives while the dimmer is still fading out. The extra second afterwards
    // lets that old fade end, which must not switch the dimmer off.
    for (const bool active : {true, false, true}) {
        OnboardingController::I->OnOverlayDisplayed.Raise(active);
        driver->Wait(0.6);
    }
    driver->Wait(1);
    ASSERT_TRUE(Shows("StripDimmer"));
    // The dimmer lies over the button and takes the tap, so the page does not change.
    Tap("OpenSettings");
    EXPECT_EQ(Bar().Page, Pages::Main);
    PlayerController::I->GetPullForceChanged().Raise(100, false);
    EXPECT_EQ(Find("StripDimmer").Get<Image>()->color.a, 0);
}

TEST_F(HudTest, LostGemsAreBoughtBackOnceAndOnlyWithEnoughCoins) {
    // Seven gems cost 35 coins, so 34 is one too few and the window stays open without claiming.
    Player().Coins = 34;
    Player().Gems = 0;
    int claims = 0;
    SharedWindowManager::Open<LostGemsWindow>()->Init(7, [&claims] { ++claims; });
    TapWhenShown("Gain");
    EXPECT_THAT(Windows(), ElementsAre("LostGemsWindow"));
    EXPECT_EQ(Player().Coins, 34);
    EXPECT_EQ(claims, 0);

    Player().Coins = 70;
    // The position is read beforehand because the first tap closes the window. With 70 coins a
    // second purchase would be affordable, so the 35 left prove that the double tap bought once.
    const Vec2 button = Driver::CenterOf("Gain");
    driver->Tap(button);
    driver->Tap(button);
    EXPECT_EQ(Player().Coins, 35);
    EXPECT_EQ(Player().Gems, 7);
    EXPECT_EQ(claims, 1);
    EXPECT_THAT(Windows(), IsEmpty());
}

}  // namespace
}  // namespace vantorel
