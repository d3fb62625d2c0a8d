#pragma once

#include <string>
#include <vector>

#include "game/course/ball/BallController.h"

namespace vantorel {

class BallEffectsController;
class BallOutfit;
class BallSounds;
class CameraOverlay;
class CaptureReplay;
class GeyserController;
class LevelComponentsContainer;
class PullController;

/// The hub through which the game reaches the player's ball. It keeps the surfaces the ball is in, the places it was
/// shot from and its power-ups.
class PlayerController final : public Component, public BallSurfaces {
public:
    static inline Ref<PlayerController> I;

    void Describe(Fields& fields) override;

    // The ball

    void ActivateIfNotActive();
    void SetStartPosition(Vec3 position);
    void SetPlayerPosition(Vec3 position, bool stopBall);
    void ResetBall();

    /// Takes the ball back to where it was last shot from.
    void RewindBall();

    Vec3 GetStartPosition() const { return ballController->startPosition; }
    Vec3 GetLastIdlePosition() const;
    Vec3 GetPlayerPosition() const { return playerBall->WorldPosition(); }
    Quat GetPlayerRotation() const { return rendererGO->WorldRotation(); }
    Vec3 GetBallVelocity() const { return GetRigidbody().velocity; }
    Body& GetRigidbody() const { return ballController->GetRigidbody(); }
    float GetBallRadius() const { return ballController->ballRadius; }
    bool IsIdle() const { return ballController->idle; }
    bool IsKinematic() const { return ballController->IsKinematic(); }
    bool IsTravelingInTeleport() const { return ballController->travelingInTeleport; }
    bool IsAiming() const;
    float GetTimeToHole() const;
    float GetElapsedPlayTime() const;

    Event<int, bool>& GetShootBallEvent() const { return ballController->shootBall; }
    Event<>& GetBallWentIdleEvent() const { return ballController->ballWentIdle; }
    Event<>& GetBallStartedMoving() const { return ballController->ballStartedMoving; }
    Event<>& GetTeleportedEvent() const { return ballController->teleported; }
    Event<int, bool>& GetPullForceChanged() const;
    Event<>& GetAimStartEvent() const;
    Event<bool>& GetAimEndEvent() const;
    Event<float>& GetPullRotationChanged() const;

    // Course elements

    void EnteredSand();
    void LeftSand();
    void EnteredIce();
    void LeftIce();
    void EnteredChemical();
    void LeftChemical();
    void EnteredWater();
    void LeftWater();
    void EnteredRiver();
    void LeftRiver();
    void EnteredGeyser(GeyserController& geyser);
    void LeftGeyser();
    void LeftEnvironmentalObstacles();

    void OutsideForceWillApply() { ballController->OutsideForceWillApply(); }
    void EnteredTeleport(Vec3 destination, bool invertVelocity, float delay);
    void EnteredSpringJump() { ballController->SpringJump(); }
    void EnteredSpeedBoost() { ballController->SpeedBoost(); }

    // Power-ups, which take effect once the ball is idle

    void SetJumpActive(bool active);
    void SetGhostActive(bool active);
    void SetSuperAimActive(bool active);
    void DeactivateGhost();

    // Cosmetics, by the names of their assets

    void LoadBallMaterial(const std::string& name);
    void LoadTrail(const std::string& name);
    void LoadHat(const std::string& name);

    Event<bool> superAimChanged;
    Event<bool> jumpChanged;
    Event<> ballRewound;

    Ref<Object> playerBall;

    /// The part that is seen to roll.
    Ref<Object> rendererGO;

    /// Stays where the ball is drawn, for cameras to follow.
    Ref<Object> BallPositionForCamFollow;
    Ref<Object> hatParent;
    Ref<CameraOverlay> cameraOverlay;
    Ref<PullController> pullController;
    Ref<BallController> ballController;
    Ref<ClubController> clubController;
    Ref<PreventTunneling> preventTunneling;
    Ref<CaptureReplay> captureReplay;
    Ref<BallEffectsController> effectsController;
    Ref<BallSounds> ballSounds;
    Ref<BallOutfit> outfit;

    bool jumpActive = false;
    bool superAimActive = false;

    /// The magnet has been asked for; it pulls once `magneting` is set.
    bool ghostActive = false;
    bool magneting = false;

    /// Tilts a jump or a shot out of sand. The ball leaves against its aim, so negative degrees make it rise.
    float jumpAngle = -25;

    bool inGeyser = false;
    Ref<GeyserController> currentGeyser;
    bool rewinding = false;

    /// The start, then the place of each shot.
    std::vector<Vec3> pastBallPositions;

    // What a lesson demands of the next shot.
    bool fireOnlyWithOverpower = false;
    int fireOnlyWithPercentage = 0;

private:
    void Create() override;
    void Start() override;
    void LateUpdate() override;

    void ListenToPipes();
    void OnGameLevelLoaded(LevelComponentsContainer& level);
    void OnGameLevelWillUnload();
    void OnBallShot(int strength, bool overpower);
    void OnBallWentIdle();
    void OnBallInHole();
    void OnOnboardingOverlayDisplayed(bool active);
    void PullForceChanged(int force, bool overpower);
    Routine Rewind();

    /// Sets a power-up's flag and calls `takeEffect` when the ball is idle, unless the flag or the round ends first.
    Routine Activate(bool PlayerController::*flag, void (PlayerController::*takeEffect)());
    void JumpTookEffect();
    void GhostTookEffect();
    void SuperAimTookEffect();
    void SpendGhost();
    void CancelRewind();
    void LeaveSand();

    // How many volumes of each kind the ball is in.
    int inSandCounter = 0;
    int onIceCounter = 0;
    int inRiverCounter = 0;

    RoutineHandle rewind;
};

}  // namespace vantorel
