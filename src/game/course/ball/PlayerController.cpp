/*
 * Connects the player's ball to the rest of the round: Start subscribes to events of the ball,
 * hole, scene, onboarding overlay and aim, and the handlers pass them on to outfit, sounds and
 * power-ups. Each shot pushes the ball's position onto pastBallPositions; RewindBall runs a
 * routine over several frames that takes the last one off again. Whatever ends or restarts play
 * meanwhile, such as a reset, a holed ball or an unloading level, calls CancelRewind first.
 */
#include "game/course/ball/PlayerController.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/BallEffectsController.h"
#include "game/course/ball/BallOutfit.h"
#include "game/course/ball/BallSounds.h"
#include "game/course/ball/CameraOverlay.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PreventTunneling.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/HoleComponentsContainer.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/HoleMagnet.h"
#include "game/course/round/SceneController.h"
#include "game/match/CaptureReplay.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {
namespace {

/// The screen's flash takes this long to come and as long to go; the ball moves while it comes.
constexpr float REWIND_FLASH_SECONDS = 0.3f;
constexpr float REWIND_DELAY_SECONDS = 0.15f;

// The overlay starts at an alpha of 206 / 255, about 0.81, and settles at 0.7 within a second;
// aiming then scales the starting alpha, not the settled one.
constexpr Color OVERLAY_COLOR{21 / 255.0f, 21 / 255.0f, 25 / 255.0f, 206 / 255.0f};
constexpr float SETTLED_OVERLAY_ALPHA = 0.7f;
constexpr float OVERLAY_FADE_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(PlayerController);

void PlayerController::Describe(Fields& fields) {
    fields.Require("playerBall", playerBall);
    fields.Require("rendererGO", rendererGO);
    fields.Require("BallPositionForCamFollow", BallPositionForCamFollow);
    fields.Require("hatParent", hatParent);
    fields.Require("cameraOverlay", cameraOverlay);
    fields.Require("pullController", pullController);
    fields.Require("ballController", ballController);
    fields.Require("clubController", clubController);
    fields.Require("preventTunneling", preventTunneling);
    fields.Require("captureReplay", captureReplay);
    fields.Require("effectsController", effectsController);
    fields.Require("ballSounds", ballSounds);
    fields.Require("outfit", outfit);
    fields.Add("jumpAngle", jumpAngle);
}

void PlayerController::Create() {
    I = this;
}

void PlayerController::Start() {
    playerBall->SetActive(false);
    ballController->shootBall.Subscribe(this, &PlayerController::OnBallShot);
    ballController->ballWentIdle.Subscribe(this, &PlayerController::OnBallWentIdle);
    HoleController::I->ballInHole.Subscribe(this, &PlayerController::OnBallInHole);
    SceneController::I->gameLevelLoaded.Subscribe(this, &PlayerController::OnGameLevelLoaded);
    SceneController::I->gameLevelWillUnload.Subscribe(this, &PlayerController::OnGameLevelWillUnload);
    OnboardingController::I->OnOverlayDisplayed.Subscribe(this, &PlayerController::OnOnboardingOverlayDisplayed);
    pullController->pullForceChanged.Subscribe(this, &PlayerController::PullForceChanged);
    ListenToPipes();
}

void PlayerController::LateUpdate() {
    // Follows the drawn pose, not WorldPosition, so that a camera moves with what is seen.
    BallPositionForCamFollow->SetWorldPosition(playerBall->DrawnPose().position);
}

void PlayerController::ListenToPipes() {
    ballController->ballEnteringPipe.Subscribe(this, [this] { outfit->SetShader(BallShader::InHole); });
    ballController->ballEnteredPipe.Subscribe(this, [this] { outfit->ShowTrail(false); });
    ballController->ballLeftPipe.Subscribe(this, [this] {
        Log::Info("Ball left pipe");
        outfit->SetShader(BallShader::Default);
        outfit->ShowTrail(true);
    });
}

void PlayerController::OnGameLevelLoaded(LevelComponentsContainer& level) {
    clubController->LoadClubStats();
    outfit->renderer->SetEnabled(true);
    outfit->SetShader(BallShader::Default);
    // These events belong to the level's own magnet, so they are subscribed to for each level
    // loaded, not once in Start.
    level.Hole->HoleMagnet->ballEnteredPullzone.Subscribe(this, [this] {
        Log::Info("Ball entered pull zone");
        outfit->SetShader(BallShader::InHole);
    });
    level.Hole->HoleMagnet->ballLeftPullZone.Subscribe(this, [this] {
        Log::Info("Ball left pull zone");
        outfit->SetShader(BallShader::Default);
    });
}

// The course's volumes vanish without a word, and would leave the river's sound running in the menu.
void PlayerController::OnGameLevelWillUnload() {
    // A rewind still waiting would otherwise put the ball back and raise ballRewound after the
    // level has gone.
    CancelRewind();
    ballController->CancelTravel();
    LeftEnvironmentalObstacles();
}

void PlayerController::OnBallShot(int, bool overpower) {
    pastBallPositions.push_back(GetPlayerPosition());
    // The sound depends on the power-ups this shot uses, so it is chosen before the calls below
    // clear their flags. The magnet stays on, since it works during the roll and is spent when the
    // ball comes to rest.
    ballSounds->PlayShootSound(overpower, jumpActive, ghostActive, superAimActive, inSand);
    SetJumpActive(false);
    SetSuperAimActive(false);
    outfit->ShowTrail(true);
}

void PlayerController::OnBallWentIdle() {
    SpendGhost();
    // Water only counts where the ball stops: one that has rolled out by then has inWater false
    // and stays put.
    if (inWater) {
        RewindBall();
    }
    outfit->ShowTrail(false);
}

void PlayerController::OnBallInHole() {
    CancelRewind();
    // SpendGhost goes first because it looks at magneting to decide whether the effects must be
    // told; DeactivateGhost then also drops a magnet that was asked for but had not begun.
    SpendGhost();
    DeactivateGhost();
    outfit->ShowTrail(false);
    ballSounds->BallInHole();
}

void PlayerController::ActivateIfNotActive() {
    playerBall->SetActive(true);
}

void PlayerController::SetStartPosition(Vec3 position) {
    ballController->startPosition = position;
    BallPositionForCamFollow->SetWorldPosition(position);
}

void PlayerController::SetPlayerPosition(Vec3 position, bool stopBall) {
    ballController->SetBallPosition(position, stopBall);
    BallPositionForCamFollow->SetWorldPosition(position);
}

void PlayerController::ResetBall() {
    // A rewind still waiting would otherwise take the start off the fresh list and raise
    // ballRewound.
    CancelRewind();
    ballController->ResetBall();
    BallPositionForCamFollow->SetWorldPosition(GetStartPosition());
    pastBallPositions = {GetStartPosition()};
    outfit->ShowTrail(false);
    outfit->renderer->SetEnabled(true);
    LeftEnvironmentalObstacles();
}

void PlayerController::RewindBall() {
    // Does nothing while rewinding is set, so repeated triggers during one rewind take back a
    // single shot.
    if (!pastBallPositions.empty() && !rewinding) {
        rewind = StartRoutine(Rewind());
    }
}

Routine PlayerController::Rewind() {
    rewinding = true;
    UIController::I->TriggerBallRewindAnimation(REWIND_FLASH_SECONDS);
    ballSounds->Rewinding();
    co_await Seconds(REWIND_DELAY_SECONDS);

    // The last entry is where the last shot was made from. With shots from the start S and then
    // from A, the list is S, S, A; the ball goes to A and S, S remains, so shooting from A again
    // restores the list.
    SetPlayerPosition(pastBallPositions.back(), true);
    pastBallPositions.pop_back();
    outfit->ShowTrail(false);
    captureReplay->PlayerRewound();
    co_await NextFrame();
    co_await NextFrame();

    ballRewound.Raise();
    co_await NextFrame();
    co_await NextFrame();

    // A ball that is on the move again would hang where it is for ever.
    if (ballController->stopped && ballController->grounded) {
        GetRigidbody().SetKinematic(true);
    }
    rewinding = false;
}

void PlayerController::CancelRewind() {
    rewind.Stop();
    // A stopped routine never reaches its own last line, and with rewinding left true RewindBall
    // would refuse from then on.
    rewinding = false;
}

Vec3 PlayerController::GetLastIdlePosition() const {
    return pastBallPositions.empty() ? GetStartPosition() : pastBallPositions.back();
}

bool PlayerController::IsAiming() const {
    return pullController->isAiming;
}

float PlayerController::GetTimeToHole() const {
    return captureReplay->replay ? captureReplay->replay->timeToHole : 0;
}

float PlayerController::GetElapsedPlayTime() const {
    return captureReplay->GetElapsedPlayTime();
}

// Hands out the pull controller's own event by reference, so callers subscribe to the original.
Event<int, bool>& PlayerController::GetPullForceChanged() const {
    return pullController->pullForceChanged;
}

Event<>& PlayerController::GetAimStartEvent() const {
    return pullController->aimStart;
}

Event<bool>& PlayerController::GetAimEndEvent() const {
    return pullController->aimEnd;
}

Event<float>& PlayerController::GetPullRotationChanged() const {
    return pullController->rotationChanged;
}

void PlayerController::LoadBallMaterial(const std::string& name) {
    outfit->LoadBallMaterial(name);
}

void PlayerController::LoadTrail(const std::string& name) {
    outfit->LoadTrail(name);
}

void PlayerController::LoadHat(const std::string& name) {
    outfit->LoadHat(name);
}

void PlayerController::OnOnboardingOverlayDisplayed(bool active) {
    outfit->SetShader(active ? BallShader::AboveOverlay : BallShader::Default);
    // A fade begun by the previous change would otherwise keep working against the new one.
    KillTweens(cameraOverlay);
    if (active) {
        cameraOverlay->GetObject().SetActive(true);
        cameraOverlay->color = OVERLAY_COLOR;
    }
    // When hiding, the overlay's object stays active until the fade has ended, since switching it
    // off at once would cut the fade short.
    TweenFade(cameraOverlay, active ? SETTLED_OVERLAY_ALPHA : 0, OVERLAY_FADE_SECONDS)
        .Ease(Ease::OutCubic)
        .OnComplete(this, [this, active] { cameraOverlay->GetObject().SetActive(active); });
}

void PlayerController::PullForceChanged(int force, bool) {
    if (cameraOverlay->GetObject().IsActive()) {
        // The harder the pull, the clearer the view: half of FULL_FORCE gives 0.81 * 0.5, about
        // 0.40, and full force gives 0.
        cameraOverlay->color.a = OVERLAY_COLOR.a * (1 - static_cast<float>(force) / PullController::FULL_FORCE);
    }
}

}  // namespace vantorel
