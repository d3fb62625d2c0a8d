/*
 * Plays real courses through a scripted driver and checks aiming from the outside: what a pull on
 * the ball shows, when letting go fires a shot, and how the cameras behave before, during and
 * after it. Enter starts the game and opens a course, AwaitRound waits until the round accepts
 * play, and Play does both. Pull then holds a finger at an offset from the ball until the driver
 * releases it or the game ends the aim. Results are read from the game's singletons and from named
 * scene objects, with the round's shot count telling whether a release fired.
 */
#include <nlohmann/json.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "engine/platform/Input.h"
#include "engine/render/world/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "game/course/aim/AimHook.h"
#include "game/course/aim/HookArrowsAnim.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/BallOutfit.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/AnchorsController.h"
#include "game/course/camera/CameraAnchor.h"
#include "game/course/camera/CameraController.h"
#include "game/course/camera/HandCameraGuide.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/Constants.h"
#include "game/match/GameController.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/toolkit/displays/UIHand.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

/// A finger on the ball of a straight course.
class AimTest : public GameTest {
protected:
    void Enter(const std::string& course) {
        launch.settings = {"developMenu=true"};
        Start().Wait(0.5);
        ASSERT_EQ(driver->Run("course " + course)["ok"], true);
    }

    // A failed ASSERT in a helper ends only the helper, so the calling test carries on and may
    // report further failures that follow from the first.
    void AwaitRound() {
        ASSERT_TRUE(driver->WaitUntil([] { return LevelController::I->playingRound; }, 15));
        driver->Wait(0.5);
    }

    void Play() {
        Enter("forest_e1");
        AwaitRound();
    }

    static PlayerController& Player() { return *PlayerController::I; }
    static CameraController& Rig() { return *CameraController::I; }
    // WorldToScreen measures y from the bottom while the driver's pointer measures it from the
    // top, hence the flip.
    static Vec2 Ball() { return Driver::Flip(Vec2(Rig().camera->WorldToScreen(Player().GetPlayerPosition()))); }
    static int Shots() { return GameController::I->GetRoundShots(); }

    /// In canvas units, with y down.
    void Pull(Vec2 away) {
        // Only the first pull presses. A later one moves the same finger, so a test can change the
        // force within a single aim.
        if (!Input::I->IsPointerDown()) {
            driver->Press(Ball());
        }
        // The offset is taken from where the ball is on screen now, so a pull stays exact even
        // after the camera has moved.
        driver->Move(Ball() + away * Canvas::PixelsPerUnit());
    }

    // Marks stay in the strip when unused and merely turn transparent, so the visible length is
    // the count of those with some alpha.
    static long GuideMarks() {
        const GuideStrip& arrows = *Find("Aim").Get<HookArrowsAnim>()->arrows;
        return std::ranges::count_if(arrows.Marks(), [](const GuideStrip::Mark& mark) { return mark.alpha > 0; });
    }
};

TEST_F(AimTest, ShowsEachForceInItsColour) {
    using enum AimHook::ColorStatus;
    Play();
    // The figures fit one percent for each 2.5 units beyond 150, rounded up and capped at 100: 246
    // gives 96 / 2.5 = 38.4, shown as 39%, and 248.5 gives 39.4, shown as 40%, where yellow
    // begins. With overpower level 1, a pull of 460 is still a plain 100%, while 490 passes into
    // overpower.
    const std::tuple<float, int, std::string, AimHook::ColorStatus> cases[] = {
        {151, 0, "1%", Green},   {246, 0, "39%", Green},  {248.5f, 0, "40%", Yellow},
        {299, 0, "60%", Orange}, {347, 0, "79%", Orange}, {349.5f, 0, "80%", Red},
        {490, 0, "100%", Red},   {460, 1, "100%", Red},   {490, 1, "Overpower", Overpower}};
    for (const auto& [pull, overpowerLevel, text, color] : cases) {
        Player().clubController->SetOverpowerLevel(overpowerLevel);
        Pull({0, pull});
        EXPECT_EQ(TextOf("ForceText"), text) << pull;
        EXPECT_EQ(Find("Hook").Get<AimHook>()->colorStatus, color) << pull;
    }
}

TEST_F(AimTest, ATapAnywhereOnTheRingFiresNothingAndADragBackFromItsEdgeDoes) {
    Play();
    const Object& touch = Find("RingTouch");
    const Rect area = ScreenBounds(touch);
    const Vec2 inset{0.5f};
    const Vec2 lowerEdge{area.Center().x, area.min.y + inset.y};
    // These are the four corners and the middle of the lower edge, each half a pixel inside the
    // bounds so that the hit test still finds the ring. They are in y-up screen coordinates, so
    // each is flipped before it goes to the driver.
    const Vec2 presses[] = {area.min + inset, area.max - inset, Vec2(area.min.x, area.max.y) + Vec2(inset.x, -inset.y),
                            Vec2(area.max.x, area.min.y) + Vec2(-inset.x, inset.y), lowerEdge};
    for (const Vec2& press : presses) {
        // After a release the ring may not take touches at once, so each press waits until the
        // ring is the topmost object at that point.
        ASSERT_TRUE(driver->WaitUntil([&] { return Interface::I->ObjectAt(press) == &touch; }, 2));
        driver->Press(Driver::Flip(press));
        ASSERT_TRUE(Player().IsAiming());
        driver->Release();
    }
    EXPECT_EQ(Shots(), 0);

    const Vec2 from = Driver::Flip(lowerEdge);
    driver->Drag(from, from + Vec2(0, 150 * Canvas::PixelsPerUnit()));
    EXPECT_EQ(Shots(), 1);
}

TEST_F(AimTest, AStillFingerKeepsItsForceWhileTheCameraBacksAwayAndShootsStraightAhead) {
    Play();
    // The finger does not move again after this. The camera climbs during the wait, which changes
    // where the ball appears on screen, yet the force shown must not drift.
    Pull({0, 250});
    const std::string force = TextOf("ForceText");
    const float height = Rig().camera->GetObject().WorldPosition().y;
    driver->Wait(2);
    EXPECT_GT(Rig().camera->GetObject().WorldPosition().y, height + 0.3f);
    EXPECT_EQ(TextOf("ForceText"), force);
    EXPECT_FALSE(Player().outfit->renderer->IsOn());

    // The arrow's direction is read before the release, because letting go ends the aim that it
    // belongs to.
    const Vec3 guide = Find("PullArrow").Forward();
    driver->Release();
    EXPECT_EQ(Shots(), 1);
    EXPECT_LT(Angle(Flat(Player().GetBallVelocity()), guide), 0.1f);
    EXPECT_LT(Angle(Flat(Rig().camera->GetObject().Forward()), guide), 0.1f);
    EXPECT_TRUE(Player().outfit->renderer->IsOn());
}

TEST_F(AimTest, TheGuideGrowsWithThePullAndTheClubAndRisesForAJump) {
    Play();
    Player().clubController->SetGuidelineLevel(0);
    Pull({0, 190});
    const long gentle = GuideMarks();
    Pull({0, 400});
    const long full = GuideMarks();
    // The finger is still held at 400, so the extra marks come from the club level and the jump
    // rather than from a longer pull.
    Player().clubController->SetGuidelineLevel(10);
    Player().SetJumpActive(true);
    driver->Wait(0.1);
    EXPECT_GT(full, gentle);
    EXPECT_GT(GuideMarks(), full);
    EXPECT_GT(Find("PullArrow").Forward().y, 0.3f);
}

TEST_F(AimTest, FiresNothingBeforeTheStartOnAShortPullOrWhenTheFocusIsLost) {
    Enter("forest_e1");
    // The flyover is over here but the round has not begun. Aiming already works, and only the
    // shot is held back.
    ASSERT_TRUE(driver->WaitUntil([] { return Rig().flyoverFinished; }, 15));
    driver->Wait(0.5);
    Pull({0, 370});
    ASSERT_TRUE(Player().IsAiming());
    driver->Release();

    AwaitRound();
    // One unit short of the 150 at which force begins: the aim starts, but the release must not
    // count as a shot.
    Pull({0, 149});
    ASSERT_TRUE(Player().IsAiming());
    driver->Release();

    driver->Wait(0.5);
    Pull({0, 370});
    ASSERT_TRUE(Player().IsAiming());
    // Losing the focus has to end the aim by itself, with the finger still down. The single count
    // at the end covers all three attempts, since a shot from any of them would remain in it.
    driver->Run("focus 0");
    driver->RunFrames(2);
    EXPECT_FALSE(Player().IsAiming());
    EXPECT_EQ(Shots(), 0);
}

TEST_F(AimTest, AReleaseWithoutAnAimDoesNotRepeatTheLastShot) {
    Play();
    Pull({0, 170});
    driver->Release();
    driver->Wait(0.2);
    ASSERT_FALSE(Player().IsIdle());
    // The press comes while the ball still rolls, so no aim begins. Ending it once the ball rests
    // must not reuse the force left from the earlier pull.
    Player().pullController->OnPointerDown();
    ASSERT_TRUE(driver->WaitUntil([] { return Player().IsIdle(); }, 15));
    Player().pullController->EndAim();
    EXPECT_EQ(Shots(), 1);
}

TEST_F(AimTest, ARewindEndsTheAimAndAdmitsNoNewOne) {
    Play();
    Pull({0, 270});
    Player().RewindBall();
    driver->Wait(1);
    // Aiming hides the ball, so a rewind that interrupts it has to show the ball again as well as
    // drop the pending shot.
    EXPECT_TRUE(Player().outfit->renderer->IsOn());
    driver->Release();
    EXPECT_EQ(Shots(), 0);

    Player().ResetBall();
    driver->Wait(1);
    Player().RewindBall();
    Player().pullController->OnPointerDown();
    EXPECT_FALSE(Player().IsAiming());
}

TEST_F(AimTest, ABallThatDropsAsItsRewindBeginsStaysInTheHole) {
    Play();
    const Vec3 hole = HoleController::I->GetHolePosition();
    Player().SetPlayerPosition(hole, false);
    // The rewind is asked for in the same frame as the move, before the hole has had a step in
    // which to notice the ball.
    Player().RewindBall();
    driver->Wait(1);
    ASSERT_TRUE(LevelController::I->playerInHole);
    EXPECT_LT(glm::distance(Player().GetPlayerPosition(), hole), 1);
}

TEST_F(AimTest, TheCameraDodgesAHigherFloorThatWouldHideTheBall) {
    struct Case {
        const char* course;
        std::vector<Vec3> places;
    };
    // Beneath a bridge; and on the glacier's bottom lane, where the usual eye stands in the turf of the lane above.
    const std::vector<Case> cases{{"river_n1", {{-2, 0.2f, 10}, {1, 0.2f, 10}, {4, 0.2f, 10}, {6, 0.2f, 10}}},
                                  {"storm_h1", {{7.8f, 0.2f, 23.3f}, {8.5f, 0.2f, 25}, {7, 0.2f, 19.9f}}}};
    for (const auto& [course, places] : cases) {
        Enter(course);
        AwaitRound();
        // Enter runs anew for each course, so the eye is looked up inside the loop and not kept
        // from the course before.
        const Object& eye = Rig().camera->GetObject();
        for (const Vec3& place : places) {
            Player().SetPlayerPosition(place, true);
            driver->Wait(4);
            const Vec3 sight = Player().GetPlayerPosition() - eye.WorldPosition();
            // Only the floors: a wall that stands taller than its rail near a ramp is not seen.
            EXPECT_FALSE(Physics::I->Raycast(eye.WorldPosition(), sight, glm::length(sight) - 0.3f,
                                             {Layer(Constants::LAYER_GROUND).Bit()}))
                << course << " " << place.x << " " << place.z;
        }
        // Back at the start, with nothing overhead, the camera must return to its usual height of
        // about 5.2 above the ball.
        Player().ResetBall();
        driver->Wait(3);
        EXPECT_NEAR(eye.WorldPosition().y - Player().GetPlayerPosition().y, 5.2f, 0.1f) << course;
    }
}

TEST_F(AimTest, ASidewaysPullTurnsTheCameraEvenlyInEveryFrame) {
    Play();
    Pull({315, 126});
    driver->Wait(1.5);
    // Each frame is compared with the one before it, so a stutter fails even if the total turn,
    // about 10 degrees over the 12 frames, comes out right.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Rig().playCamera->yaw;
        driver->RunFrames(1);
        EXPECT_NEAR(Rig().playCamera->yaw - before, -0.83f, 0.05f);
    }
}

TEST_F(AimTest, ADraggedCameraStaysUntilTheNextShot) {
    Play();
    const float start = Rig().Yaw();
    driver->Drag({100, 400}, {300, 400});
    driver->Wait(2);
    // The finger travels 200 to the right and the yaw falls by 400 times dragSpeed. The two
    // seconds of waiting show that the camera does not swing back by itself.
    EXPECT_NEAR(Rig().Yaw(), start - 400 * Rig().dragSpeed, 0.1f);

    Pull({0, 155});
    driver->Release();
    driver->Wait(5);
    EXPECT_LT(Angle(Flat(Rig().camera->GetObject().Forward()), Flat(AnchorsController::I->GetToAnchor())), 1);
}

TEST_F(AimTest, TheAnchorFarthestAlongTheCourseCountsAndTheHolesIsRemembered) {
    Play();
    const std::vector<Ref<CameraAnchor>> all = SceneController::I->CurrentLevel()->GetCameraAnchors();
    AnchorsController& anchors = *AnchorsController::I;
    // The third anchor is entered twice, then the last, then the second. Entering a nearer anchor
    // late must not displace a farther one.
    for (CameraAnchor* anchor : {all[2].Get(), all[2].Get(), all.back().Get(), all[1].Get()}) {
        anchors.EntredAnchorTrigger(*anchor);
    }
    EXPECT_EQ(anchors.currentAnchor.Get(), all.back().Get());
    anchors.LeftAnchorTrigger(*all.back());
    EXPECT_EQ(anchors.currentAnchor.Get(), all[2].Get());
    // Leaving the hole's anchor changes the current one, but the fact that it was reached stays.
    EXPECT_TRUE(anchors.reachedHoleAnchor);
    anchors.LeftAnchorTrigger(*all[2]);
    EXPECT_EQ(anchors.currentAnchor.Get(), all[2].Get()) << "entered twice, left once";
    anchors.LeftAnchorTrigger(*all[2]);
    EXPECT_EQ(anchors.currentAnchor.Get(), all[1].Get());
}

TEST_F(AimTest, TheHoleCameraLiftsTheHoleAboveTheExpandedBar) {
    Play();
    const Vec3 hole = HoleController::I->GetHolePosition();
    Player().SetPlayerPosition(hole + UP * 0.4f, false);
    Player().OutsideForceWillApply();
    ASSERT_TRUE(driver->WaitUntil([] { return Rig().brain->Live() == Rig().holeCamera.Get(); }, 5));
    BottomBarGame::I->OnExpanded.Raise(true);
    driver->Wait(1.5);
    // Screen y counts from the bottom here, so 0.7 puts the hole well into the upper half, clear
    // of the expanded bar.
    EXPECT_NEAR(Rig().camera->WorldToScreen(hole).y / Interface::ScreenSize().y, 0.7f, 0.05f);
}

TEST_F(AimTest, TheGuidingHandShowsWhileTheHoleIsOutOfViewAndTheBallInItsRegion) {
    Play();
    Object& region = SceneController::I->CurrentLevel()->GetObject().AddChild("Guide");
    region.SetWorldPosition(Player().GetPlayerPosition());
    region.Add<BoxCollider>().isTrigger = true;
    region.Add<HandCameraGuide>();
    const CanvasGroup& hand = *UIHand::I->GetObject().Get<CanvasGroup>();
    driver->Wait(0.3);
    EXPECT_EQ(hand.alpha, 0);

    // This drag starts away from the ball, so it turns the camera until the hole leaves the view.
    driver->Drag({100, 400}, {300, 400});
    driver->Wait(0.3);
    EXPECT_GT(hand.alpha, 0);

    Player().SetPlayerPosition(Player().GetPlayerPosition() + FORWARD * 2.0f, true);
    driver->Wait(0.3);
    EXPECT_EQ(hand.alpha, 0);
}

TEST_F(AimTest, TheFlyoverGlidesIntoThePlayCameraAndLeavesRoomForAFullPull) {
    Enter("forest_e4");
    ASSERT_TRUE(driver->WaitUntil([] { return SceneController::I->CurrentLevel() != nullptr; }, 5));
    driver->RunFrames(3);
    const Object& eye = Rig().camera->GetObject();
    // The limit of 1000 frames keeps a round that never starts from hanging the test. The pose is
    // copied before each frame because eye refers to the live camera.
    for (int frame = 0; frame < 1000 && !LevelController::I->playingRound; ++frame) {
        const Pose before = eye.WorldPose();
        driver->RunFrames(1);
        ASSERT_LT(glm::distance(before.position, eye.WorldPosition()), 0.7f) << frame;
        ASSERT_LT(Angle(before.rotation * FORWARD, eye.Forward()), 2) << frame;
    }
    EXPECT_EQ(Rig().brain->Live(), Rig().playCamera.Get());
    // Ball() has y down, so this is the canvas space beneath the ball, into which a full pull has
    // to fit.
    EXPECT_GT((Interface::ScreenSize().y - Ball().y) / Canvas::PixelsPerUnit(), 700);
}

TEST_F(AimTest, ACourseLeftDuringItsFlyoverIsNeverAnnounced) {
    Enter("forest_e1");
    driver->Wait(1);
    int announced = 0;
    // The first course is still in its flyover here. Both flyovers would reach this subscriber, so
    // a count of one means that only the second was announced.
    Rig().flyoverAnimationFinished.Subscribe(this, [&] { ++announced; });
    driver->Run("course forest_e4");
    AwaitRound();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(driver->Run("state")["errors"], 0);
}

}  // namespace
}  // namespace vantorel
