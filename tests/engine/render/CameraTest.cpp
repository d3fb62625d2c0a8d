/*
 * Checks the projection of a camera, the following and blending done by its brain, and a cart on a
 * path. Scenes are built from markup and then run for frames or seconds, and positions are
 * compared with values worked out by hand. Setting the screen size on the shared input changes the
 * projection, although the camera is not handed it.
 */
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/CameraBrain.h"
#include "engine/render/camera/DollyCart.h"
#include "engine/render/camera/VirtualCamera.h"
#include "support/WorldTest.h"

namespace vantorel {
namespace {

class CameraTest : public WorldTest {
protected:
    Input input;
};

TEST_F(CameraTest, ProjectsBothWaysAndKeepsItsWidthOnTallScreens) {
    const Camera& camera = *Build(R"(<Object position="1 4 -8" rotation="25 10 0"><Camera/></Object>)").Get<Camera>();
    const Vec3 point{3, 0, 2};
    const float usualX = camera.WorldToScreen(point).x;
    // 270 is the middle of a screen 540 wide, so the point lies to the right of it.
    EXPECT_GT(usualX, 270);
    for (const glm::ivec2& size : {glm::ivec2(540, 960), {1600, 900}, {540, 1260}}) {
        input.SetScreenSize(size);
        const Vec3 onScreen = camera.WorldToScreen(point);
        const SightLine line = camera.ScreenToRay(onScreen);
        EXPECT_LT(glm::distance(line.direction, Normalized(point - line.origin)), 1e-4);
        const Vec4 clip = camera.ViewOn(size, 100).worldToClip * Vec4(point, 1);
        // Takes clip space from -1..1 to pixels, which must agree with WorldToScreen.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * 0.5f * Vec2(size), Vec2(onScreen)), 0.01);
    }
    // The last size was 540 by 1260. An unchanged x shows that the extra height did not narrow the
    // view.
    EXPECT_NEAR(camera.WorldToScreen(point).x, usualX, 0.01);
    // The point lies behind the camera, which a negative depth tells.
    EXPECT_LT(camera.WorldToScreen({0, 4, -20}).z, 0);
}

TEST_F(CameraTest, OrbitsAtOnceAndFollowsWithALag) {
    Object& scene = Build(R"(<Scene><Object name="Eye"><CameraBrain/></Object><Object name="Target"/>
        <Object name="Rig"><VirtualCamera follow="#Target" lookAt="#Target" followOffset="0 4 -8" damping="1"/></Object>
    </Scene>)");
    const Object& eye = *scene.Find("Eye");
    RunFrames(1);
    scene.Find("Rig")->Get<VirtualCamera>()->yaw = 90;
    RunFrames(1);
    // A yaw of 90 turns the offset 0 4 -8 into -8 4 0 within one frame, despite the damping.
    EXPECT_LT(glm::distance(eye.position, Vec3(-8, 4, 0)), 1e-3);
    EXPECT_LT(Angle(eye.Forward(), -eye.position), 0.1);

    scene.Find("Target")->position.z = 10;
    RunSeconds(0.5);
    // After half the damping time a tenth of the 10 units is left, which puts the eye at 9.
    EXPECT_NEAR(eye.position.z, 9, 0.01);
}

TEST_F(CameraTest, BlendsToTheHighestPriorityWithoutJumping) {
    Object& scene = Build(R"(<Scene><Object name="Eye"><CameraBrain/></Object>
        <Object name="Home" position="0 0 5"><VirtualCamera priority="1"/></Object>
        <Object name="Away" position="10 0 5"><VirtualCamera/></Object></Scene>)");
    const Object& eye = *scene.Find("Eye");
    RunFrames(1);
    EXPECT_EQ(eye.position, Vec3(0, 0, 5));

    scene.Find("Away")->Get<VirtualCamera>()->priority = 2;
    RunSeconds(0.5);
    // Half a second is half the blend, so x is midway between 0 and 10.
    EXPECT_NEAR(eye.position.x, 5, 0.01);

    scene.Find("Away")->Destroy();
    RunFrames(1);
    // The blend back must start from where the eye is, not from either camera's place.
    EXPECT_NEAR(eye.position.x, 5, 0.05);
    RunSeconds(1);
    EXPECT_EQ(eye.position, Vec3(0, 0, 5));
}

TEST_F(CameraTest, ACartTravelsItsPathByLength) {
    Object& scene = Build(R"(<Scene>
        <Object name="Way" position="0 3 0"><DollyPath waypoints="0 0 0, 6 0 0, 20 0 0"/></Object>
        <Object name="Cart"><DollyCart path="#Way"/></Object></Scene>)");
    const Object& cart = *scene.Find("Cart");
    for (const float share : {1.0f, 0.5f, 0.1f, 0.0f}) {
        cart.Get<DollyCart>()->SetPathPosition(share);
        // The legs are 6 and 14 long, so half the way is x = 10. Counting waypoints instead would
        // give 6.
        EXPECT_LT(glm::distance(cart.position, Vec3(20 * share, 3, 0)), 0.02);
        EXPECT_LT(Angle(cart.Forward(), RIGHT), 0.1);
    }
}

}  // namespace
}  // namespace vantorel
