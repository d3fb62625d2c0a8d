#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/CameraBrain.h"
#include "engine/render/camera/VirtualCamera.h"
#include "game/course/camera/CameraDodge.h"

namespace vantorel {

class Animator;
class DollyCart;

/// Directs a round's three cameras: the flyover that presents a course, the play camera that circles the ball, and the
/// view of the hole.
class CameraController final : public Component {
public:
    static inline Ref<CameraController> I;

    void Describe(Fields& fields) override;

    /// Starts the flyover, or the play camera on a course that has none.
    void OnGameLevelPresented();

    /// Stops the flyover and turns the play camera toward the current anchor.
    void ResetCamera();
    void SetHoleCameraTarget(Object* target);
    void OnBallHitSomething();

    /// The play camera's heading, in degrees right of the z axis.
    float Yaw() const { return orbit.yaw; }

    /// From the ball to the play camera.
    Vec3 FollowOffset() const { return AngleAxis(orbit.yaw, UP) * orbit.offset; }

    Event<> flyoverAnimationStart;
    Event<> flyoverAnimationFinished;

    /// The play camera's yaw, whenever it turns by itself or the player holds it.
    Event<float> cameraRotated;

    Ref<Camera> camera;
    Ref<CameraBrain> brain;
    Ref<VirtualCamera> playCamera;
    Ref<VirtualCamera> holeCamera;
    Ref<VirtualCamera> flyoverCamera;

    bool disableDrag = false;
    bool flyoverFinished = false;

    /// Degrees that the view turns for each canvas unit of a drag. A drag to the right turns it left.
    float dragSpeed = 0.14f;

private:
    /// Where the play camera stands about the ball.
    struct Orbit {
        float yaw = 0;
        Vec3 offset{0};

        /// Added to the offset while something would hide the ball.
        Vec3 dodge{0};
    };

    void Create() override;
    void Start() override;
    void PhysicsStep() override;
    void LateUpdate() override;

    void ListenToBall();
    void ListenToCourses();
    void SetState(bool playing, bool flyover);

    // The flyover

    Routine Flyover(float seconds);
    void UpdateFlyoverRotation();
    void OnFlyoverTweenComplete();
    void FinishFlyoverIn(float seconds);
    void FireFlyoverAnimationFinished();
    void StopFlyover();
    void AbandonPresentation();

    // The play camera

    void UpdateCameraTargetAndSpeed();
    bool FollowsVelocity(Vec3 velocity) const;
    void UpdateCameraRotation();
    void UpdateCameraOffset();
    void UpdateDodge();
    void PlacePlayCamera();
    void FaceAnchorAtOnce();
    void OnPullForceChanged(int force, bool overpower);
    void OnPullRotationChanged(float degrees);
    void OnAimEndEvent(bool shot);
    bool MayDrag() const;
    void UpdateDrag();

    // The hole

    void OnBallInHole();
    void OnBottomBarExpanded(bool expanded);
    Routine TiltHoleCamera(float height);

    Ref<Animator> cameraStateMachine;

    // Each "speed" is the number of physics steps that a turn is smoothed over, so a larger one is slower.
    float autorateSpeed = 1;
    float hookRotateSpeed = 30;
    float toAnchorSpeed = 42;
    float toHoleAnchorSpeed = 46;
    float toPlayerDirectionSpeed = 85;
    float toPlayerVelocityContribution = 1;
    float rotateToVelocityThreshold = 5;

    // An aim that leans by more than the slow threshold turns the camera after it; all in degrees.
    float hookFastRotationThr = 50;
    float hookSlowRotationThr = 30;
    float hookFastRotateMagnitude = 30;
    float hookSlowRotateMagnitude = 10;

    float offsetAnimSpeed = 2;
    Vec3 cameraOffsetMin{0};
    Vec3 cameraOffsetMax{0};
    Vec3 cameraOffsetOverpower{0};
    Vec3 cameraPipeOffset{0};
    CameraDodge dodge;

    /// Degrees by which the ball lies below the middle of the view, whatever the offset.
    float ballBelowCenter = 8;
    Curve flyoverAnimationCurve;

    /// After the last physics step and before it; frames show the way between the two.
    Orbit orbit;
    Orbit previousOrbit;

    bool autorotate = true;
    bool rotateWithHook = true;
    bool updateOffset = false;
    bool updateHookRotationCameraTarget = false;

    /// Signed degrees by which the aim leads the camera.
    float hookCurrentRotateMagnitude = 0;

    /// The yaw that the play camera is turning to.
    float cameraRotationX = 0;
    float cameraXRotationSpeed = 1;
    float cameraRotationVelocity = 0;
    Vec3 desiredOffset{0};
    int force0To100 = 0;
    float lastPointerX = 0;

    double hitSomethingTime = -99999;
    double secondHitSomethingTime = 0;

    Ref<DollyCart> cart;
    Tween flyoverTween;
    RoutineHandle flyoverRoutine;
    RoutineHandle flyoverFinish;
    RoutineHandle holeCameraAnimCor;
    bool animatingFlyover = false;
    float transitionToBallAngle = 0;
};

}  // namespace vantorel
