/*
 * Plays the onboarding lessons on the course by pointer and key, and checks at each step what the
 * player sees and may do. A test launches as a new player or enters the menu with a chosen stage
 * or unlocked power-up, then waits for the controller's sub-step to change before it acts, since
 * the steps move on by time as well as by taps. The helpers read the dialog, the arrow and the
 * darkening from the overlay. The last tests fumble at random and relaunch in the middle of
 * lessons, to show that no player gets stuck.
 */
#include <random>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/Counter.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/hud/bar/ConsumablesUIController.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/UIHand.h"
#include "support/MenuTest.h"
#include "support/ViewTurning.h"

namespace vantorel {
namespace {

using Stages = OnboardingStage;
using SubStages = OnboardingController::SubStages;

/// In pixels: how far the fingertip may stay from what it points at.
constexpr float FINGERTIP_REACH = 48;

// Helpers that use ASSERT return void, as the macro requires, and a failed ASSERT leaves the
// helper alone and not the test that called it.
class CourseLessonsTest : public MenuTest {
protected:
    static OnboardingController& Lessons() { return *OnboardingController::I; }
    static OnboardingOverlay& Overlay() { return *OnboardingOverlay::I; }

    /// The lesson's dialog as the player reads it; empty while none shows.
    static std::string Dialog() {
        const Object& dialog = *Overlay().GetObject().Find("Dialog");
        return dialog.IsActiveInHierarchy() ? TextOf("Onboarding/Dialog/Text") : "";
    }

    // These bounds have y growing upward, while taps and projected points have it growing
    // downward; Driver::Flip converts between the two.
    static Rect DialogBounds() { return ScreenBounds(*Overlay().GetObject().Find("Dialog")); }

    /// The shown arrow, or none.
    static const Object* Arrow() {
        // Takes the first arrow that is active together with its parents, as an arrow inside a
        // hidden overlay may still be active itself.
        for (const char* name : {"DownArrow", "UpArrow"}) {
            if (const Object* arrow = Overlay().GetObject().Find(name); arrow && arrow->IsActiveInHierarchy()) {
                return arrow;
            }
        }
        return nullptr;
    }

    /// The arrow touches the target from above or below, and the dialog hides neither of them.
    void ExpectPointedAt(const Object& target) {
        driver->RunFrames(2);  // for the dialog to fit its text
        const Object* arrow = Arrow();
        ASSERT_TRUE(arrow);
        const Rect hand = ScreenBounds(*arrow);
        const Rect aim = ScreenBounds(target);
        // The two overlap sideways if the larger left edge lies before the smaller right one: a
        // hand at 200..260 and a target at 240..340 give 240 < 260.
        EXPECT_LT(std::max(hand.min.x, aim.min.x), std::min(hand.max.x, aim.max.x)) << "beside its target";
        // Of the two differences at most one is positive, and it is the distance between the
        // boxes: a hand that starts at 500 above a target that ends at 470 gives 30, within reach.
        // Overlapping boxes give a negative gap and pass too.
        const float gap = std::max(hand.min.y - aim.max.y, aim.min.y - hand.max.y);
        EXPECT_LT(gap, FINGERTIP_REACH) << "away from its target";
        EXPECT_TRUE(DialogBounds().Intersection(aim).IsEmpty()) << "the dialog covers the target";
        EXPECT_TRUE(DialogBounds().Intersection(hand).IsEmpty())
            << "the dialog covers the arrow: " << DialogBounds().min.y << ".." << DialogBounds().max.y << " "
            << hand.min.y << ".." << hand.max.y;
    }

    /// The dialog leaves the ball and its ring in sight.
    static void ExpectBallInSight() {
        const Vec2 ball = CameraController::I->camera->WorldToScreen(PlayerController::I->GetPlayerPosition());
        // The projected point has to be flipped before it can be compared with the dialog's
        // bounds; otherwise a ball low on the screen would be looked for near the top.
        EXPECT_FALSE(DialogBounds().Contains(Driver::Flip(ball))) << "the dialog covers the ball";
    }

    /// Drags over the course, as the hand shows, until the lesson sees the view facing the hole.
    void TurnTowardHole() {
        // The namespace is spelled out because this method hides the free function of the same
        // name and would call itself. Turning goes on until the lesson leaves PullOrRotate, not
        // until a certain angle is reached.
        vantorel::TurnTowardHole(*driver, 40, [this] { return Lessons().SubStage() == SubStages::PullOrRotate; });
    }

    // Goes by the alpha and not by whether the object is active, so a hand that is fading in
    // already counts.
    static bool HandShows() { return UIHand::I->GetObject().Get<CanvasGroup>()->alpha > 0; }

    bool WaitForStep(SubStages step, double seconds = 20) {
        // Gives false when the time runs out. The step must be the current one while the driver
        // looks, so a step that was already passed is not found.
        return driver->WaitUntil([step] { return Lessons().SubStage() == step; }, seconds);
    }

    /// Taps the middle of what the arrow points at, as a player does.
    void TapTarget(const Object& target) {
        // The centre is flipped because bounds and taps count y from opposite ends of the screen.
        driver->Tap(Driver::Flip(ScreenBounds(target).Center()));
        driver->Wait(0.3);
    }

    void Putt() { driver->Run("putt"); }

    /// Pulls the ring only a little beyond where a shot starts and lets go: a short shot, and too weak where a lesson
    /// asks for full strength.
    void WeakPull() {
        // A drag made while the ball still rolls would not shoot, so this waits for the turn
        // first.
        ASSERT_TRUE(driver->WaitUntil(Driver::CanShoot, 20));
        const Vec2 ring = Driver::CenterOf("BallRing");
        // The distance is in canvas units and the drag in pixels, hence the factor below. With a
        // start distance of 60 and 2 pixels to a unit, the drag would be (60 + 40) * 2 = 200
        // pixels.
        const float pull = PlayerController::I->pullController->StartPullDistance + 40;
        driver->Drag(ring, ring + Vec2(0, pull * Canvas::PixelsPerUnit()));
        driver->Wait(0.3);
    }

    void PlayToTheHole() {
        for (int shot = 0; shot < 20 && !LevelController::I->playerInHole; ++shot) {
            // Waits for either outcome, since a rolling ball may drop in and then no further shot
            // becomes possible. That is also why the hole is checked again before putting. Twenty
            // shots are the limit, so a course that cannot be finished fails instead of hanging.
            ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanShoot() || LevelController::I->playerInHole; }, 30));
            if (!LevelController::I->playerInHole) {
                Putt();
            }
        }
        ASSERT_TRUE(LevelController::I->playerInHole);
    }

    // The window must be open. The field is tapped first to take the typing, Done confirms the
    // name, and after a pause the play button closes the window.
    void ChooseName() {
        driver->Tap("OnboardingField");
        driver->Run("type Robin");
        driver->Tap("OnboardingDone");
        driver->Wait(0.5);
        driver->Tap("NamePlay");
    }

    /// A fresh player: the game opens on the practice course.
    void LaunchNew() {
        launch.settings.clear();
        Start();
        // The first launch gets a full minute, because the step comes only after the course has
        // loaded.
        ASSERT_TRUE(WaitForStep(SubStages::Welcome, 60));
    }

    /// Relaunches with the saved stage as it is.
    void Relaunch() {
        // Does the same as LaunchNew but waits for no step, since where the game opens depends on
        // the save.
        launch.settings.clear();
        Start();
    }

    /// A player who has finished the first lessons and has just unlocked the power-up.
    void UnlockPowerup(Enums::Powerup powerup) {
        // The unlocking is handed to EnterMenu as a callback, so that it becomes part of the
        // player's state the menu is entered with.
        EnterMenu(Stages::OnboardingFinished, [powerup] { Player().SetPowerupUnlocked(powerup); });
    }

    /// The home Play button offers the new power-up instead of a match; the player tries it.
    void BeginPowerupLesson(Enums::Powerup powerup) {
        TapAndWait("PlayPlace/Play");
        // The Ghost lesson starts at the level machine's window, the other power-ups at an offer
        // with a button to try them.
        if (powerup == Enums::Powerup::Ghost) {
            ASSERT_EQ(Windows(), std::vector<std::string>{"LevelEntryWindow"});
            // The first tap stops the rolling reels, the next one plays.
            for (int tap = 0; tap < 5 && !Windows().empty(); ++tap) {
                TapAndWait("StartMatch");
            }
        } else {
            ASSERT_EQ(Windows(), std::vector<std::string>{"BuyBoosterWindow"});
            TapAndWait("TryIt");
        }
        ASSERT_TRUE(Lessons().PowerupOnboarding());
        // The super aim lesson asks for a shot before it gives the button, so it starts at
        // PullOrRotate; the others start by pointing at the button.
        ASSERT_TRUE(WaitForStep(
            powerup == Enums::Powerup::SuperAim ? SubStages::PullOrRotate : SubStages::PowerupUnlocked, 60));
    }

    Object& PowerupButton(Enums::Powerup powerup) {
        // The bar finds its buttons by the number of the enum value.
        return ConsumablesUIController::I->GetButton(static_cast<int>(powerup));
    }

    /// The lesson's final window gives its reward, and the player is back in the menu with the lessons done.
    void ClaimLessonReward() {
        ASSERT_TRUE(driver->WaitUntil([] { return Windows() == std::vector<std::string>{"FinalResultWindow"}; }, 30));
        driver->Wait(2);
        for (int tap = 0; tap < 10 && !Windows().empty(); ++tap) {
            const std::vector<InterfaceNode> nodes = InterfaceNode::List();
            // Looks for the button anew before each tap, as the window's content changes while it
            // hands out the reward.
            const auto claim = std::ranges::find_if(nodes, [](const InterfaceNode& node) {
                return node.tappable && node.path.find("FinalResult") != std::string::npos &&
                       (node.path.ends_with("Claim") || node.path.ends_with("Continue"));
            });
            // Without a button to claim or continue, a tap in the middle of the screen moves the
            // window on.
            claim != nodes.end() ? driver->Tap(claim->path) : driver->Tap(Vec2(270, 480));
            driver->Wait(1);
        }
        EXPECT_EQ(Lessons().Stage(), Stages::OnboardingFinished);
    }

    /// One thing that a player does who follows the lesson: shoot, pick a name, read on, tap what is pointed at.
    void FollowTheScreen() {
        const std::vector<std::string> windows = Windows();
        const Object* arrow = Arrow();
        if (windows == std::vector<std::string>{"NameChangeWindow"}) {
            ChooseName();
        } else if (IsShown("SettingsPage/Resume")) {
            driver->Tap("SettingsPage/Resume");
        } else if (IsShown("CloseEmotes")) {
            driver->Tap("CloseEmotes");
        } else if (Loading::I->resultState != Loading::ResultState::Off) {
            driver->Tap(Vec2(270, 860));
        } else if (arrow && Overlay().IsDarkening() && Lessons().SubStage() == SubStages::Counter) {
            // The explanation of the counter passes by itself, so waiting is enough, and no shot
            // is tried under the dark.
            driver->Wait(1);
        } else if (Driver::CanShoot()) {
            Putt();
        } else {
            driver->Wait(0.5);
        }
        driver->Wait(0.2);
    }

    static bool IsShown(std::string_view ending) {
        return std::ranges::any_of(InterfaceNode::List(), [ending](const InterfaceNode& node) {
            // Only nodes that take taps count, so a button that is drawn but blocked is not
            // reported as shown.
            return node.tappable && node.path.ends_with(ending);
        });
    }

    /// Nothing that a lesson asked of the next shots remains.
    static void ExpectNoDemandsLeft() {
        // These are the demands the lessons make: overpower only, a least strength (0 for none),
        // the ring hidden until the view turns, and the counter hidden.
        EXPECT_FALSE(PlayerController::I->fireOnlyWithOverpower);
        EXPECT_EQ(PlayerController::I->fireOnlyWithPercentage, 0);
        EXPECT_FALSE(UIController::I->HideBallRing());
        EXPECT_TRUE(Counter::I->GetObject().IsActive());
    }
};

TEST_F(CourseLessonsTest, ThePracticeCourseWelcomesShowsTheDragPraisesTheShotAndAsksForAName) {
    launch.settings.clear();
    // LaunchNew is not used here because it would wait past the welcome; the listener has to be in
    // place before that sound begins.
    Start();
    std::vector<std::string> heard;
    Audio::I->SoundBegan.Subscribe(this, [&heard](const Sound& sound, float) { heard.push_back(sound.name); });
    ASSERT_TRUE(WaitForStep(SubStages::Welcome, 60));
    EXPECT_EQ(Dialog(), Helper::Translate("Welcome"));
    EXPECT_THAT(heard, testing::Contains("game_welcome"));
    ExpectBallInSight();
    driver->Wait(1.2);
    EXPECT_EQ(Lessons().SubStage(), SubStages::Welcome) << "the welcome stays a moment";
    // Together with the wait above, this puts the length of the welcome between 1.2 and about 2.2
    // seconds.
    ASSERT_TRUE(WaitForStep(SubStages::PullOrRotate, 1));
    EXPECT_EQ(Dialog(), Helper::Translate("DragAndRelease"));
    ExpectBallInSight();
    EXPECT_TRUE(driver->WaitUntil(HandShows, 2));

    // Short of the hole: on this lane a shot at the right pace goes in at once.
    WeakPull();
    EXPECT_EQ(Lessons().SubStage(), SubStages::BallShot);
    EXPECT_EQ(Dialog(), Helper::Translate("WellDone"));
    EXPECT_THAT(heard, testing::Contains("game_well_done"));
    driver->Wait(3.2);
    EXPECT_EQ(Dialog(), "");
    EXPECT_TRUE(driver->WaitUntil(HandShows, 12)) << "the hand comes back while the ball waits";

    PlayToTheHole();
    driver->Wait(1.5);
    // The cheer holds the window back for at least 1.5 seconds, and the next line allows it 2
    // more.
    EXPECT_TRUE(Windows().empty()) << "the name window waits for the cheer";
    ASSERT_TRUE(driver->WaitUntil([] { return Windows() == std::vector<std::string>{"NameChangeWindow"}; }, 2));
    // The stage moves on with the closing of the window and not with the ball in the hole, so a
    // game that is closed here repeats the practice.
    EXPECT_EQ(Lessons().Stage(), Stages::Controls) << "until the window closes";
    driver->Run("key back");
    EXPECT_EQ(Windows(), std::vector<std::string>{"NameChangeWindow"}) << "the first name must be chosen";
    ChooseName();
    EXPECT_EQ(Lessons().Stage(), Stages::ShotsAndTimeout);
    EXPECT_EQ(Lessons().LastStage(), Stages::ShotsAndTimeout);
    EXPECT_EQ(std::string(Player().Name), "Robin");
}

TEST_F(CourseLessonsTest, AWeakDragFiresWithoutTheFullPullAndAFullPullHidesTheDialogFirst) {
    LaunchNew();
    ASSERT_TRUE(WaitForStep(SubStages::PullOrRotate, 3));
    WeakPull();
    // The step PulledOrRotated needs the full pull; a weak drag still shoots and goes straight to
    // BallShot.
    EXPECT_EQ(Lessons().SubStage(), SubStages::BallShot);

    LaunchNew();
    ASSERT_TRUE(WaitForStep(SubStages::PullOrRotate, 3));
    ASSERT_TRUE(driver->WaitUntil(Driver::CanShoot, 20));
    const Vec2 ring = Driver::CenterOf("BallRing");
    driver->Press(ring);
    // Pulls 400 pixels in steps of 20 and holds on, since the step between pull and shot can be
    // seen only before the release.
    for (int step = 1; step <= 20; ++step) {
        driver->Move(ring + Vec2(0, 20.0f * static_cast<float>(step)));
    }
    EXPECT_EQ(Lessons().SubStage(), SubStages::PulledOrRotated);
    EXPECT_EQ(Dialog(), "");
    driver->Release();
    driver->Wait(0.2);
    EXPECT_EQ(Lessons().SubStage(), SubStages::BallShot);
}

TEST_F(CourseLessonsTest, TheTutorialMatchPointsAtTheCounterThenAtTheCountdownAndLeadsToTheFirstMatch) {
    EnterMenu(Stages::ShotsAndTimeout);
    const auto order = [](const char* name) { return Find(name).Get<Canvas>()->sortOrder; };
    // Taken before the lesson raises its canvas, to compare with once the explanation is over.
    const int ownOrder = order("Onboarding");
    ASSERT_TRUE(WaitForStep(SubStages::Counter, 60));
    ExpectPointedAt(Counter::I->GetObject());
    EXPECT_EQ(Dialog(), Helper::Translate("GetBallInHole"));
    EXPECT_TRUE(Overlay().IsDarkening());
    driver->Wait(0.5);
    driver->Tap(Vec2(270, 700));
    EXPECT_EQ(Lessons().SubStage(), SubStages::Counter) << "a tap within the first second is ignored";
    // No tap got through, so the lesson must leave the counter's explanation by itself.
    ASSERT_TRUE(WaitForStep(SubStages::PullOrRotate, 5));
    EXPECT_FALSE(Overlay().IsDarkening());
    EXPECT_TRUE(driver->WaitUntil(HandShows, 4));

    PlayToTheHole();
    ASSERT_TRUE(WaitForStep(SubStages::CounterExplained, 40));
    ExpectPointedAt(Counter::I->GetObject());
    EXPECT_EQ(Dialog(), Helper::Translate("TimeoutCounter"));
    // The counter is explained over the loading screen, which covers the course by then; afterwards the lesson's
    // canvas goes back to its own order.
    EXPECT_GT(order("Onboarding"), order("LoadingScreen"));
    // A tap counts only after the first second, so 1.1 makes sure that the next results come from
    // where the tap lands and not from when.
    driver->Wait(1.1);
    TapTarget(Counter::I->GetObject());
    EXPECT_EQ(Lessons().SubStage(), SubStages::CounterExplained) << "a tap on the counter keeps it";
    driver->Tap(Vec2(270, 300));
    EXPECT_EQ(Lessons().SubStage(), SubStages::CounterCanExplain);
    EXPECT_FALSE(Overlay().IsActive());
    EXPECT_EQ(order("Onboarding"), ownOrder);
    // The countdown must still have time on it, or the tap that follows would come too late to
    // explain it again.
    ASSERT_GT(Counter::I->SecondsLeft(), 1);
    TapTarget(Counter::I->GetObject());
    EXPECT_EQ(Lessons().SubStage(), SubStages::CounterExplained) << "a tap on the counter explains it again";
    driver->Wait(1.1);
    driver->Tap(Vec2(270, 300));

    ASSERT_TRUE(driver->WaitUntil([] { return Loading::I->resultState != Loading::ResultState::Off; }, 30));
    driver->Wait(2);
    const Rect hand = ScreenBounds(Find("ResultText/Hand"));
    for (const InterfaceNode& row : InterfaceNode::List()) {
        if (row.path.find("Loading") != std::string::npos && row.path.ends_with("Name")) {
            // A row that the pointing hand covers could not be read, so the two boxes must not
            // meet.
            EXPECT_TRUE(row.rect.Intersection(hand).IsEmpty()) << row.path << " is under the hand";
        }
    }
    driver->Tap(Vec2(270, 860));
    EXPECT_TRUE(driver->WaitUntil([] { return Lessons().Stage() == Stages::FirstGame; }, 10));
    EXPECT_FALSE(Find("ResultText/Hand").IsActive());
}

TEST_F(CourseLessonsTest, ALastPlaceInTheTutorialMatchStillLeadsToTheFirstMatch) {
    EnterMenu(Stages::ShotsAndTimeout);
    ASSERT_TRUE(WaitForStep(SubStages::PullOrRotate, 60));
    // Uses up shots without coming near the hole, so that the other players finish first and the
    // countdown starts.
    for (int shot = 0; shot < 4; ++shot) {
        WeakPull();
    }
    bool countdownExplained = false;
    // Fumbles on toward the hole, and taps the countdown's dialog away as soon as it may.
    for (int turn = 0; turn < 60 && Loading::I->resultState == Loading::ResultState::Off; ++turn) {
        // Checked before the shot, because the explanation has to be tapped away, which it allows
        // only after a second.
        if (Lessons().SubStage() == SubStages::CounterExplained) {
            countdownExplained = true;
            driver->Wait(1.1);
            driver->Tap(Vec2(270, 300));
        } else if (Driver::CanShoot()) {
            WeakPull();
        } else {
            driver->Wait(0.5);
        }
    }
    // Without this the test could pass on a match that ended before the countdown was explained.
    EXPECT_TRUE(countdownExplained);
    ASSERT_NE(Loading::I->resultState, Loading::ResultState::Off);
    driver->Wait(2);
    driver->Tap(Vec2(270, 860));
    EXPECT_TRUE(driver->WaitUntil([] { return Lessons().Stage() == Stages::FirstGame; }, 10));
    // Nothing of the match's lesson is left: at most the menu's own arrow at Play.
    EXPECT_FALSE(Overlay().IsDarkening());
    EXPECT_EQ(Dialog(), "");
    ExpectNoDemandsLeft();
}

TEST_F(CourseLessonsTest, TheJumpLessonPointsAtItsButtonThenAsksForATurnAndAFullShot) {
    UnlockPowerup(Enums::Powerup::Jump);
    BeginPowerupLesson(Enums::Powerup::Jump);
    ExpectPointedAt(PowerupButton(Enums::Powerup::Jump));
    EXPECT_EQ(Dialog(), Helper::Translate("TapOnPowerupJump"));
    EXPECT_FALSE(Counter::I->GetObject().IsActive());
    // Unlocked means the button is waiting to be used; the state turns to Normal with the shot.
    EXPECT_EQ(Lessons().PowerupState(), OnboardingController::PowerupStates::Unlocked);

    TapTarget(PowerupButton(Enums::Powerup::Jump));
    EXPECT_TRUE(PlayerController::I->jumpActive);
    ASSERT_EQ(Lessons().SubStage(), SubStages::PullOrRotate) << "the course starts facing away from the hole";
    EXPECT_EQ(Dialog(), Helper::Translate("PowerupJumpTutorial"));
    // While the ring is hidden the player cannot shoot, which leaves turning the view as the one
    // thing to do.
    EXPECT_TRUE(UIController::I->HideBallRing()) << "the view must turn first";
    ExpectBallInSight();

    // The golfer turns the view as the hand shows, then shoots at full strength as it must.
    Putt();
    EXPECT_EQ(Lessons().SubStage(), SubStages::None);
    EXPECT_EQ(PlayerController::I->fireOnlyWithPercentage, 0);
    EXPECT_EQ(Lessons().PowerupState(), OnboardingController::PowerupStates::Normal);
    PlayToTheHole();
    ClaimLessonReward();
    ExpectNoDemandsLeft();
    EXPECT_TRUE(Player().IsPowerupExplained(Enums::Powerup::Jump));
}

TEST_F(CourseLessonsTest, OnlyAFullStrengthShotFiresOnceTheViewFacesTheHole) {
    UnlockPowerup(Enums::Powerup::Jump);
    BeginPowerupLesson(Enums::Powerup::Jump);
    TapTarget(PowerupButton(Enums::Powerup::Jump));
    TurnTowardHole();
    // Facing the hole is enough to move the lesson on; no shot has been made yet.
    ASSERT_EQ(Lessons().SubStage(), SubStages::PulledOrRotated);
    EXPECT_EQ(Dialog(), Helper::Translate("WellDone"));
    // This is the least strength in percent that a shot must have, and 0 means no demand. The weak
    // pull below stays under 100, so it is refused and not counted.
    EXPECT_EQ(PlayerController::I->fireOnlyWithPercentage, 100);
    WeakPull();
    EXPECT_EQ(GameController::I->GetRoundShots(), 0) << "a weak shot is refused";
    EXPECT_TRUE(driver->WaitUntil(HandShows, 3)) << "and the hand comes back";
    Putt();
    EXPECT_EQ(GameController::I->GetRoundShots(), 1);
    EXPECT_EQ(Lessons().SubStage(), SubStages::None);
}

TEST_F(CourseLessonsTest, TheMagnetLessonOpensTheMachineOnTheCoinsCourseAndPointsAtItsButton) {
    UnlockPowerup(Enums::Powerup::Ghost);
    BeginPowerupLesson(Enums::Powerup::Ghost);
    ExpectPointedAt(PowerupButton(Enums::Powerup::Ghost));
    EXPECT_EQ(Dialog(), Helper::Translate("TapOnPowerupMagnet"));

    TapTarget(PowerupButton(Enums::Powerup::Ghost));
    ASSERT_EQ(Lessons().SubStage(), SubStages::PullOrRotate);
    EXPECT_EQ(Dialog(), Helper::Translate("PowerupMagnetTutorial2"));
    // The expected answer is false, so this line spends the full two seconds watching for a hand.
    EXPECT_FALSE(driver->WaitUntil(HandShows, 2)) << "this lesson shows no hand";
    // Short of the hole: on this lane a shot at the right pace goes in at once.
    WeakPull();
    EXPECT_EQ(Lessons().SubStage(), SubStages::BallShot);
    EXPECT_EQ(Dialog(), Helper::Translate("WellDone"));
    ASSERT_TRUE(WaitForStep(SubStages::None, 4));
    EXPECT_TRUE(Counter::I->GetObject().IsActive());
    // The coins course ends in the hole or when its moves are used up.
    for (int shot = 0; shot < 12 && Windows().empty(); ++shot) {
        // The wait ends on either a free shot or the final window, so the windows are checked once
        // more before pulling.
        if (driver->WaitUntil([] { return Driver::CanShoot() || !Windows().empty(); }, 30) && Windows().empty()) {
            WeakPull();
        }
    }
    ClaimLessonReward();
    ExpectNoDemandsLeft();
}

TEST_F(CourseLessonsTest, APowerupLessonTakesItsFirstStepWhateverStepTheLastLessonEndedOn) {
    // The level machine's lesson, for one, leaves its Play arrow's step behind.
    for (const Enums::Powerup powerup : {Enums::Powerup::Ghost, Enums::Powerup::Jump}) {
        SCOPED_TRACE(static_cast<int>(powerup));
        UnlockPowerup(powerup);
        // Plants a step left over from another lesson. For Jump it is the very step its lesson
        // begins on, so a controller that acts only when the step changes would show no arrow; the
        // check of the arrow below catches that.
        Lessons().SetSubStage(powerup == Enums::Powerup::Ghost ? SubStages::LevelMachineReady
                                                               : SubStages::PowerupUnlocked);
        BeginPowerupLesson(powerup);
        ExpectPointedAt(PowerupButton(powerup));
    }
}

TEST_F(CourseLessonsTest, TheSuperAimLessonWantsAnOverpowerShotResetsTheBallAndThenPointsAtItsButton) {
    UnlockPowerup(Enums::Powerup::SuperAim);
    BeginPowerupLesson(Enums::Powerup::SuperAim);
    EXPECT_EQ(Dialog(), Helper::Translate("PowerupSuperAimTutorial2"));
    EXPECT_TRUE(PlayerController::I->fireOnlyWithOverpower);
    EXPECT_FALSE(Counter::I->GetObject().IsActive());
    ExpectBallInSight();
    WeakPull();
    // The pull is refused and the demand stands, so the round still has no shot and the putt below
    // becomes the first.
    EXPECT_EQ(GameController::I->GetRoundShots(), 0) << "only an overpower shot fires";

    Putt();
    ASSERT_EQ(GameController::I->GetRoundShots(), 1);
    // The shot alone does not give the button: it stays locked until the ball is back in its place
    // and the wait after that is over.
    EXPECT_EQ(Lessons().PowerupState(), OnboardingController::PowerupStates::Locked);
    ASSERT_TRUE(WaitForStep(SubStages::BallReset, 30));
    EXPECT_EQ(Dialog(), Helper::Translate("PowerupSuperAimTutorial3"));
    EXPECT_TRUE(UIController::I->HideBallRing());
    ASSERT_TRUE(WaitForStep(SubStages::PowerupUnlocked, 3.5));
    ExpectPointedAt(PowerupButton(Enums::Powerup::SuperAim));
    EXPECT_EQ(Dialog(), Helper::Translate("TapOnPowerupSuperAim"));

    TapTarget(PowerupButton(Enums::Powerup::SuperAim));
    ASSERT_EQ(Lessons().SubStage(), SubStages::PullOrRotate);
    EXPECT_EQ(Dialog(), Helper::Translate("PowerupSuperAimTutorial"));
    // The demand for overpower belongs to the first shot only; the aimed shot may have any
    // strength.
    EXPECT_FALSE(PlayerController::I->fireOnlyWithOverpower);
    EXPECT_FALSE(UIController::I->HideBallRing());
    Putt();
    EXPECT_EQ(Lessons().PowerupState(), OnboardingController::PowerupStates::Normal);
    PlayToTheHole();
    ClaimLessonReward();
    ExpectNoDemandsLeft();
}

TEST_F(CourseLessonsTest, ATapSkipsTheWaitAfterTheSuperAimReset) {
    UnlockPowerup(Enums::Powerup::SuperAim);
    BeginPowerupLesson(Enums::Powerup::SuperAim);
    Putt();
    ASSERT_TRUE(WaitForStep(SubStages::BallReset, 30));
    driver->Tap(Vec2(270, 300));
    // The step is checked with no wait after the tap, so the change comes from the tap and not
    // from the time running out.
    EXPECT_EQ(Lessons().SubStage(), SubStages::PowerupUnlocked);
}

TEST_F(CourseLessonsTest, ATapOnThePausePageDuringTheSuperAimResetIsThePagesAlone) {
    UnlockPowerup(Enums::Powerup::SuperAim);
    BeginPowerupLesson(Enums::Powerup::SuperAim);
    Putt();
    ASSERT_TRUE(WaitForStep(SubStages::BallReset, 30));
    driver->Run("key back");
    // Half of what the reset may take at most passes under the pause page; the step must not move
    // on meanwhile, nor through the tap on Resume.
    driver->Wait(1.5);
    ASSERT_TRUE(IsShown("SettingsPage/Resume"));
    EXPECT_EQ(Lessons().SubStage(), SubStages::BallReset) << "the wait holds while the round is paused";
    driver->Tap("SettingsPage/Resume");
    EXPECT_FALSE(LevelController::I->paused);
    EXPECT_EQ(Lessons().SubStage(), SubStages::BallReset);
    // The wait goes on after the pause and ends by itself, which shows that the tap on Resume was
    // not taken as the tap that skips it.
    ASSERT_TRUE(WaitForStep(SubStages::PowerupUnlocked, 3.5));
    TapTarget(PowerupButton(Enums::Powerup::SuperAim));
    EXPECT_EQ(Lessons().SubStage(), SubStages::PullOrRotate);
    EXPECT_TRUE(driver->WaitUntil(Driver::CanShoot, 3));
}

// A lesson that points at a power-up's button darkens all else, and the back key leaves the pause page shut there.
// Neither leaving the game nor a tap on the emotes button begun just before the dark may cover the button with a page
// that cannot be closed.
TEST_F(CourseLessonsTest, NothingCoversThePowerupButtonThatALessonPointsAt) {
    for (const std::string_view cover : {"away", "MainPage/OpenEmotes"}) {
        SCOPED_TRACE(cover);
        // The first pass leaves a save in which this lesson was already begun, so the second one
        // has to start without it.
        ForgetSave();
        UnlockPowerup(Enums::Powerup::SuperAim);
        Player().EmotesUnlocked = true;
        BeginPowerupLesson(Enums::Powerup::SuperAim);
        Putt();
        ASSERT_TRUE(WaitForStep(SubStages::BallReset, 30));
        if (cover == "away") {
            ASSERT_TRUE(WaitForStep(SubStages::PowerupUnlocked, 3.5));
            // Takes the focus away and gives it back, as leaving the game and returning does; this
            // must not leave the pause page over the button.
            driver->Run("focus 0");
            driver->Wait(1);
            driver->Run("focus 1");
        } else {
            // The press lands while the emotes button is still free and the release after the dark
            // has come. Waiting for the step between the two is what puts the tap across the
            // change.
            driver->Press(Driver::CenterOf(cover));
            ASSERT_TRUE(WaitForStep(SubStages::PowerupUnlocked, 3.5));
            driver->Release();
        }
        driver->Wait(0.5);
        EXPECT_FALSE(LevelController::I->paused);
        ExpectPointedAt(PowerupButton(Enums::Powerup::SuperAim));
        TapTarget(PowerupButton(Enums::Powerup::SuperAim));
        EXPECT_EQ(Lessons().SubStage(), SubStages::PullOrRotate);
    }
}

TEST_F(CourseLessonsTest, WhatALessonAskedOfTheShotsEndsWithIt) {
    UnlockPowerup(Enums::Powerup::SuperAim);
    BeginPowerupLesson(Enums::Powerup::SuperAim);
    ASSERT_TRUE(PlayerController::I->fireOnlyWithOverpower);
    // The one overpower shot went in after all, so the lesson skipped what would have cleared it.
    HoleController::I->ballInHole.Raise();
    // Ends the lesson with the demand for overpower still set, so that only the clean-up at its
    // end can clear it.
    ClaimLessonReward();
    ExpectNoDemandsLeft();
    // Loads an ordinary course. A demand that was left over would refuse the weak pull, and the
    // count would stay at 0.
    driver->Run("course forest_e2");
    WeakPull();
    EXPECT_EQ(GameController::I->GetRoundShots(), 1) << "a plain shot fires again";
}

/// Taps, drags and presses back at random, then does what the screen asks: the lessons on a course must still lead on.
TEST_F(CourseLessonsTest, APlayerWhoFumblesAtRandomIsNeverStuckOnTheCourseLessons) {
    // The seeds are fixed, and the trace names the one that failed, so a failing run can be
    // repeated alone.
    for (unsigned seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        StartAfresh(seed);
        std::mt19937 random(seed);
        // Picks a point on the 540 by 960 screen. The generator is captured by reference, so each
        // point moves on the same sequence that chooses the actions.
        const auto anywhere = [&random] {
            return Vec2(std::uniform_real_distribution<float>(0, 540)(random),
                        std::uniform_real_distribution<float>(0, 960)(random));
        };
        for (int action = 0; action < 120; ++action) {
            // The five actions have equal odds: tap, drag, back, putt and, for 4, a wait of 0.2 to
            // 2 seconds.
            switch (random() % 5) {
            case 0:
                driver->Tap(anywhere());
                break;
            case 1:
                driver->Drag(anywhere(), anywhere());
                break;
            case 2:
                driver->Run("key back");
                break;
            case 3:
                driver->Run("putt");
                break;
            default:
                driver->Wait(std::uniform_real_distribution<double>(0.2, 2)(random));
                break;
            }
        }
        // The comparison relies on the order of the stages: the loop ends once the saved stage is
        // past the tutorial match. The 400 steps bound a player who is stuck, whose step and
        // windows the message below then prints.
        for (int step = 0; step < 400 && Lessons().LastStage() <= Stages::ShotsAndTimeout; ++step) {
            FollowTheScreen();
        }
        EXPECT_GT(Lessons().LastStage(), Stages::ShotsAndTimeout)
            << "stuck at " << static_cast<int>(Lessons().SubStage()) << " with " << ::testing::PrintToString(Windows());
    }
}

/// Where the process is killed, and what the relaunch must show.
struct RelaunchCase {
    const char* name;
    // Brings a freshly started game to the step in question; the process is replaced right after
    // it.
    std::function<void()> reach;
    // The stage that must be saved and begun again; none for a power-up lesson, which must leave
    // the finished stage in the save.
    std::optional<Stages> stage;
    // The step to expect after the relaunch; read only where a stage is given.
    SubStages firstStep;
};

TEST_F(CourseLessonsTest, ARelaunchInAnyStepOfTheCourseLessonsBeginsThatLessonAgainOrLeavesItDone) {
    // Each is reached by the pointer alone, from a fresh start.
    const auto atPractice = [this](SubStages step) {
        return [this, step] {
            LaunchNew();
            // Relies on the order of the steps: BallShot and what follows it need a shot first,
            // while Welcome and PullOrRotate come by waiting.
            if (step >= SubStages::BallShot) {
                ASSERT_TRUE(WaitForStep(SubStages::PullOrRotate, 3));
                Putt();
            }
            if (step == SubStages::BallInHole) {
                PlayToTheHole();
                // The name window opens a while after the ball drops, so the step alone would not
                // show that it is up.
                ASSERT_TRUE(driver->WaitUntil([] { return !Windows().empty(); }, 4));
            }
            ASSERT_TRUE(WaitForStep(step, 3));
        };
    };
    // The name is confirmed, and the window still offers to play.
    const auto named = [this, atPractice] {
        atPractice(SubStages::BallInHole)();
        driver->Tap("OnboardingField");
        driver->Run("type Robin");
        driver->Tap("OnboardingDone");
        driver->Wait(0.5);
    };
    const auto atTutorial = [this](SubStages step) {
        return [this, step] {
            EnterMenu(Stages::ShotsAndTimeout);
            // The countdown starts once the player has finished, so this step needs the whole
            // round; Counter is where the match begins.
            if (step == SubStages::CounterExplained) {
                ASSERT_TRUE(WaitForStep(SubStages::PullOrRotate, 60));
                PlayToTheHole();
            }
            ASSERT_TRUE(WaitForStep(step, 60));
        };
    };
    const auto inLesson = [this](Enums::Powerup powerup, SubStages step) {
        return [this, powerup, step] {
            UnlockPowerup(powerup);
            BeginPowerupLesson(powerup);
            // Super aim is at PullOrRotate from the start, so just the other lessons need the tap
            // on their button to get there.
            if (step == SubStages::PullOrRotate && powerup != Enums::Powerup::SuperAim) {
                TapTarget(PowerupButton(powerup));
            } else if (step == SubStages::BallReset) {
                Putt();
            }
            ASSERT_TRUE(WaitForStep(step, 30));
        };
    };
    // An early kill repeats the whole lesson: from the drag, the game comes back to Controls and
    // its welcome. With the name confirmed it is saved as ShotsAndTimeout and opens at the counter
    // instead.
    const std::vector<RelaunchCase> cases{
        {"welcome", atPractice(SubStages::Welcome), Stages::Controls, SubStages::Welcome},
        {"drag", atPractice(SubStages::PullOrRotate), Stages::Controls, SubStages::Welcome},
        {"after the shot", atPractice(SubStages::BallShot), Stages::Controls, SubStages::Welcome},
        {"name window", atPractice(SubStages::BallInHole), Stages::Controls, SubStages::Welcome},
        {"name confirmed", named, Stages::ShotsAndTimeout, SubStages::Counter},
        {"counter", atTutorial(SubStages::Counter), Stages::ShotsAndTimeout, SubStages::Counter},
        {"countdown", atTutorial(SubStages::CounterExplained), Stages::ShotsAndTimeout, SubStages::Counter},
        {"jump button", inLesson(Enums::Powerup::Jump, SubStages::PowerupUnlocked), std::nullopt, SubStages::None},
        {"jump turn", inLesson(Enums::Powerup::Jump, SubStages::PullOrRotate), std::nullopt, SubStages::None},
        {"magnet button", inLesson(Enums::Powerup::Ghost, SubStages::PowerupUnlocked), std::nullopt, SubStages::None},
        {"super aim shot", inLesson(Enums::Powerup::SuperAim, SubStages::PullOrRotate), std::nullopt, SubStages::None},
        {"super aim reset", inLesson(Enums::Powerup::SuperAim, SubStages::BallReset), std::nullopt, SubStages::None},
    };
    for (const RelaunchCase& one : cases) {
        SCOPED_TRACE(one.name);
        // The running game is shut down before its folder is emptied; otherwise it could write its
        // save into the new folder and the next case would not start fresh.
        driver.reset();
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        one.reach();
        // A failed ASSERT inside reach leaves only that lambda, so the test has to ask for it here
        // and stop before it judges a step that was not reached.
        if (HasFatalFailure()) {
            return;
        }
        // Copied before the relaunch, which starts the game anew, so that the comparison is with
        // what the killed run held.
        const std::optional<Stages> saved = Lessons().LastStage();
        Relaunch();
        if (one.stage) {
            EXPECT_EQ(saved, one.stage);
            ASSERT_TRUE(WaitForStep(one.firstStep, 60));
            EXPECT_EQ(Lessons().Stage(), one.stage);
            EXPECT_NE(Dialog(), "");
        } else {
            EXPECT_EQ(saved, Stages::OnboardingFinished) << "a power-up lesson is never saved";
            ASSERT_TRUE(driver->WaitUntil(Driver::IsHomeUp, Driver::LONGEST_LAUNCH));
            CloseWeeklyEvent();
            // This is the tap that offered the lesson before; now it must lead on without one.
            TapAndWait("PlayPlace/Play");
            EXPECT_FALSE(Lessons().PowerupOnboarding()) << "the lesson is not offered again";
            ExpectNoDemandsLeft();
        }
    }
}

}  // namespace
}  // namespace vantorel
