/*
 * Plays a recorded round on an opponent's ball by comparing the times of its events with the
 * round's clock. PlayReplay resets the state, the end of the countdown (or a trigger in the
 * tutorial match) sets `replaying`, and PhysicsStep then runs the checks in a fixed order before
 * it moves the ball by a sample. Each kind of event has its own index in `progress`, which TakeDue
 * advances. Shots, rests, rewinds and the hole go out to listeners as events. In the tutorial
 * match the last move is held until the player's ball is in, and the time held is added to the
 * recorded time to the hole.
 */
#include "game/match/OpponentController.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/BallOutfit.h"
#include "game/course/ball/BallSounds.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Cosmetics.h"
#include "game/match/CaptureReplay.h"
#include "game/match/OpponentEffectController.h"
#include "game/match/OpponentEnvState.h"
#include "game/match/emotes/EmotesManager.h"
#include "game/match/replay/ReplayCodec.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {
namespace {

using Kind = Enums::Customization;

// In units from the hole. A rest is only judged between the first two, and is a miss whenever it is within the third.
constexpr float IN_HOLE_DISTANCE = 0.1f;
constexpr float HOLE_IN_REACH_DISTANCE = 25;
constexpr float HOLE_NEAR_DISTANCE = 10;

// Going from 5 to 12 is a miss because the ball ended farther away, and from 12 to 9 because it
// came within 10 without dropping. From 20 to 12 is just an approach, and from 30 to 12 is not
// judged, as 30 is out of reach.
bool IsMiss(float distanceBefore, float distance) {
    const auto [least, most] = std::minmax(distanceBefore, distance);
    return least > IN_HOLE_DISTANCE && most < HOLE_IN_REACH_DISTANCE &&
           (distance > distanceBefore || least < HOLE_NEAR_DISTANCE);
}

}  // namespace

REGISTER_COMPONENT(OpponentController);

void OpponentController::Describe(Fields& fields) {
    fields.Add("opponentIndex", opponentIndex);
    fields.Require("collider", collider);
    fields.Require("envState", envState);
    fields.Require("effectsController", effectsController);
    fields.Require("outfit", outfit);
    fields.Require("rendererGO", rendererGO);
    fields.Require("ballSounds", ballSounds);
    fields.Add("walls", walls);
    fields.Add("onboardingResumeAfterWaitDelay", onboardingResumeAfterWaitDelay);
    fields.Add("tDuration", tDuration);
    fields.Add("testingSpawnPosition", testingSpawnPosition);
    fields.Add("testingReplayPath", testingReplayPath);
    fields.Add("testingReplayStartDelay", testingReplayStartDelay);
}

// Leaves the ball waiting: `replaying` stays off until the countdown or a trigger sets it. The
// fresh `progress` puts each event index back to -1, before the first event.
void OpponentController::PlayReplay(std::shared_ptr<ReplayV1> value) {
    replay = std::move(value);
    progress = {};
    currentShots = 0;
    replaying = roundTimeout = replayDidTimeout = opponentInHoleFired = waitingForPlayer = false;
    object->SetActive(!OnboardingController::I->PowerupOnboarding());
    outfit->ShowTrail(false);
    LeaveAllEnvObstacles();
}

void OpponentController::UpdateStartingPosition() {
    object->SetWorldPosition(startPosition);
    object->SkipInterpolation();
    // Needs `replay` and `startPosition` to be set already, and a first move with at least one
    // position. With a start at x = 2 and a recording that begins at x = 0, the offset is 2, which
    // the first move then fades out.
    deltaVector = replay ? startPosition - replay->moveEvents.front().positions.front() : Vec3(0);
}

// A skin, trail or hat that the lookup does not find leaves the present one on the ball.
void OpponentController::LoadCosmetics() {
    if (!replay) {
        return;
    }
    const TemporaryStorage& storage = *TemporaryStorage::I;
    if (const auto* ball = storage.GetCustomization<Ball>(Kind::Ball, replay->ballSkin)) {
        outfit->LoadBallMaterial(ball->material);
    }
    if (const auto* trail = storage.GetCustomization<Trail>(Kind::Trail, replay->trail)) {
        outfit->LoadTrail(trail->objectName);
    }
    if (const auto* hat = storage.GetCustomization<Hat>(Kind::Hat, replay->hat)) {
        outfit->LoadHat(hat->objectName);
    }
}

void OpponentController::ContinueReplay() {
    const bool hasBegun = progress.isTriggered || progress.activeMoveEventIndex >= 0;
    // In the tutorial match, the end of a pause must neither start a ball that was not yet set off
    // nor release one that waits for the player.
    replaying = !OnboardingController::I->IsTutorialMatch() || (hasBegun && !waitingForPlayer);
}

void OpponentController::TriggerOnboardingReplay() {
    replaying = true;
    // One that a pause holds must not start its clock anew.
    if (!std::exchange(progress.isTriggered, true)) {
        progress.onboardingDelayDuration = LevelController::I->GetRoundGameplayTime();
    }
}

void OpponentController::GracePeriodEnded() {
    // A ball that is hidden or already in the hole keeps its result.
    if (replay && object->IsActive() && !opponentInHoleFired) {
        replayDidTimeout = true;
        // This writes to the shared replay, so other holders of it see the worst result too.
        // PlayReplay does not undo it.
        replay->shots = GameController::MAX_SHOTS;
        replay->timeToHole = std::numeric_limits<float>::max();
    }
}

void OpponentController::GemPickedUp(int gemsValue) {
    gemsCollected.at(GameController::GetCurrentRoundIndex()) += gemsValue;
    // Counts pick-ups, not their value: the 21st since the last rest raises the event, and the
    // count starts again from 0.
    if (++GemsCollectedInBulk > BulkGemsEventThreshold) {
        BulkOfGemsCollected.Raise(*this);
        GemsCollectedInBulk = 0;
    }
    ballSounds->GemCollected();
}

bool OpponentController::IsGhostActive() const {
    return effectsController->GhostActive;
}

void OpponentController::PlayDebugReplay() {
    object->SetActive(true);
    StartRoutine(RunDebugReplay());
}

Routine OpponentController::RunDebugReplay() {
    const std::optional<std::string> file =
        ReadFile(Device::I->DataFolder() / CaptureReplay::FOLDER / testingReplayPath);
    const LevelComponentsContainer* level = SceneController::I->CurrentLevel();
    if (!file || !level) {
        Log::Error("The recording \"{}\" is missing, or no course is loaded", testingReplayPath);
        co_return;
    }
    // PlayReplay comes first because UpdateStartingPosition measures its offset from the new
    // replay.
    PlayReplay(std::make_shared<ReplayV1>(ReplayCodec::FromFile(testingReplayPath, *file)));
    startPosition = level->spawnPositions.at(testingSpawnPosition)->WorldPosition();
    UpdateStartingPosition();
    co_await Seconds(testingReplayStartDelay);

    // Set after the delay, so that the round's start does not lie before the wait.
    LevelController::I->roundTimeStart = GameTime::I->Now();
    LoadCosmetics();
    replaying = true;
}

void OpponentController::Start() {
    UIController::I->levelStartCountdownDoneEvent.Subscribe(this, &OpponentController::OnLevelStartCountdownDone);
    SceneController::I->gameLevelStartedLoading.Subscribe(this, &OpponentController::OnGameLevelStartedLoading);
    SceneController::I->gameLevelLoaded.Subscribe(this, &OpponentController::OnGameLevelLoaded);
    HoleController::I->ballInHole.Subscribe(this, &OpponentController::OnPlayerInHole);
    object->SetActive(replay != nullptr);
}

void OpponentController::OnGameLevelStartedLoading() {
    const OnboardingController& onboarding = *OnboardingController::I;
    replaying = false;
    object->SetActive(replay && onboarding.Stage() != OnboardingStage::Controls && !onboarding.PowerupOnboarding());
    LeaveAllEnvObstacles();
}

// Neither the replay nor how it ended has anything to do with a course that was chosen directly.
void OpponentController::OnGameLevelLoaded() {
    if (GameController::I->IsPlayingCustom()) {
        object->SetActive(false);
        opponentInHoleFired = replayDidTimeout = false;
    }
}

void OpponentController::OnLevelStartCountdownDone() {
    // The tutorial match is left out because TriggerOnboardingReplay starts the ball there.
    replaying = replay && !OnboardingController::I->IsTutorialMatch() && !OnboardingController::I->PowerupOnboarding();
}

void OpponentController::OnPlayerInHole() {
    if (OnboardingController::I->IsTutorialMatch()) {
        StartRoutine(ResumeAfterWaitingForPlayer());
    }
}

Routine OpponentController::ResumeAfterWaitingForPlayer() {
    Log::Info("Resume replay after waiting for player");
    // `waitingForPlayer` stays set during this delay, so PhysicsStep counts these seconds as part
    // of the wait as well.
    co_await Seconds(onboardingResumeAfterWaitDelay);
    waitingForPlayer = false;
    replaying = true;
}

void OpponentController::LeaveAllEnvObstacles() {
    envState->ResetSand();
    effectsController->StopAllEnvEffectsAndPowerups();
}

void OpponentController::PhysicsStep() {
    if (replaying && replay) {
        // CheckShot comes before CheckPowerup, so a shot is judged by the power-ups that were on
        // before this step's change.
        CheckMove();
        CheckEmote();
        CheckShot();
        CheckHole();
        CheckRewind();
        CheckIdle();
        CheckPowerup();
        // Tested again because CheckMove may just have stopped the ball before its last move. The
        // other checks still ran in that step.
        if (replaying && progress.activeMoveEventIndex >= 0) {
            PlaySample();
        }
    }
    // A pause holds the replay's own time, so it is no part of the wait.
    if (waitingForPlayer && !LevelController::I->paused) {
        progress.onboardingWaitDuration += STEP_SECONDS;
    }
}

// A ball set off 12 seconds into the round is at 3 seconds of its replay when the round is at 15.
// The wait before the last putt is not taken off here; CheckHole allows for it.
float OpponentController::ReplayTime() const {
    return LevelController::I->GetRoundGameplayTime() - progress.onboardingDelayDuration;
}

template <class T>
const T* OpponentController::TakeDue(const std::vector<T>& events, int& index) const {
    // Gives out one event a call, so overdue ones follow in later steps, and it relies on the
    // events being in order of time. With times 1.0 and 2.5, index 0 and a replay time of 2.6, it
    // returns the second and sets the index to 1. std::ssize is signed, which keeps the comparison
    // right for the starting index of -1.
    const bool isDue = index + 1 < std::ssize(events) && events[index + 1].time <= ReplayTime();
    return isDue ? &events[++index] : nullptr;
}

void OpponentController::CheckMove() {
    // After the time-out no new move begins, but the samples of the active one play on.
    if (roundTimeout || !TakeDue(replay->moveEvents, progress.activeMoveEventIndex)) {
        return;
    }
    // The new move starts at its first sample, even if the one before had some left.
    progress.eventDataIndex = 0;
    progress.noFrameSkipUntilNextMoveEvent = false;
    outfit->ShowTrail(true);
    if (progress.activeMoveEventIndex == 0) {
        // Chosen once, when the ball is still at its start, since only the first move is blended.
        progress.blendDuration = ChooseBlendDuration();
    }
    // If the player's ball is already in, there is nothing to wait for and the last move runs
    // straight on.
    if (OnboardingController::I->IsTutorialMatch() && IsOnLastMove() && !LevelController::I->playerInHole) {
        replaying = false;
        waitingForPlayer = true;
    }
}

void OpponentController::CheckEmote() {
    const EmoteEvent* event = TakeDue(replay->emoteEvents, progress.emoteEventIndex);
    // An emote that is not found is skipped, yet its event is used up.
    if (const Emote* emote = event ? TemporaryStorage::I->GetEmote(event->emote) : nullptr) {
        EmotesManager::I->SendEmote(*emote, opponentIndex + 1);
    }
}

void OpponentController::CheckShot() {
    if (roundTimeout || !TakeDue(replay->shootEvents, progress.shotEventIndex)) {
        return;
    }
    const OpponentEffectController& effects = *effectsController;
    // Remembered until the next rest or rewind, since the jump itself may be off by the time the
    // ball lands.
    progress.shotWithJump = progress.shotWithJump || effects.JumpActive;
    opponentShot.Raise(++currentShots);
    ballSounds->PlayShootSound(false, effects.JumpActive, effects.GhostActive, effects.SuperAimActive,
                               envState->inSand);
}

void OpponentController::CheckHole() {
    // The clock runs on while the last putt is held, so the wait is added: a hole at 12 seconds
    // after a wait of 6 counts at 18.
    if (replayDidTimeout || opponentInHoleFired ||
        replay->timeToHole + progress.onboardingWaitDuration > ReplayTime()) {
        return;
    }
    // Set before the event is raised, so listeners already see the ball as finished.
    opponentInHoleFired = true;
    opponentInHole.Raise(*this);
    outfit->ShowTrail(false);
    ballSounds->BallInHole();
    if (const auto* effect = TemporaryStorage::I->GetCustomization<HoleEffect>(Kind::HoleEffect, replay->holeEffect)) {
        HoleController::I->LoadHoleEffect(effect->objectName);
    }
}

void OpponentController::CheckRewind() {
    if (TakeDue(replay->rewindEvents, progress.rewindEventIndex)) {
        outfit->ShowTrail(false);
        // The jump is taken back, so the next rest must not report a landing.
        progress.shotWithJump = false;
        // Stops the half steps towards the remaining samples of the old move until CheckMove
        // starts another.
        progress.noFrameSkipUntilNextMoveEvent = true;
        opponentRewound.Raise(*this);
    }
}

void OpponentController::CheckIdle() {
    if (!TakeDue(replay->idleEvents, progress.idleEventIndex)) {
        return;
    }
    GemsCollectedInBulk = 0;
    // Ends the ghost at a rest even if the recording has no event for it, so switching off must
    // also work when it is not on.
    SwitchOff(ReplayEventType::PowerupGhost);
    if (std::exchange(progress.shotWithJump, false)) {
        LandedJump.Raise(*this);
    }
    if (HoleController::I->hole) {
        JudgeMiss();
    }
}

void OpponentController::JudgeMiss() {
    const float distance = glm::distance(HoleController::I->GetHolePosition(), object->WorldPosition());
    // Stores the new distance while handing over the old one. At the first rest the old one is 0,
    // which IsMiss never judges.
    if (IsMiss(std::exchange(progress.DistnaceToHoleAfterIdle, distance), distance)) {
        MissedHole.Raise(*this);
    }
}

void OpponentController::CheckPowerup() {
    const PowerupEvent* event = TakeDue(replay->powerupEvents, progress.powerupEventIndex);
    if (!event) {
        return;
    }
    // After the time-out an event that would switch a power-up on switches it off instead, so none
    // starts late and those still running can end.
    if (event->onOffState && !roundTimeout) {
        SwitchOn(event->type);
    } else {
        SwitchOff(event->type);
    }
}

void OpponentController::SwitchOn(ReplayEventType powerup) {
    if (powerup == ReplayEventType::PowerupJump) {
        effectsController->JumpActivated();
        ballSounds->ActivateJump();
    } else if (powerup == ReplayEventType::PowerupAim) {
        effectsController->SuperAimActivated();
        ballSounds->ActivateSuperAim();
    } else if (powerup == ReplayEventType::PowerupGhost) {
        effectsController->GhostActivated();
        ballSounds->ActivateGhost();
    }
}

void OpponentController::SwitchOff(ReplayEventType powerup) {
    if (powerup == ReplayEventType::PowerupJump) {
        effectsController->JumpDeactivated();
    } else if (powerup == ReplayEventType::PowerupAim) {
        effectsController->SuperAimDeactivated();
    } else if (powerup == ReplayEventType::PowerupGhost) {
        effectsController->GhostDeactivated();
        effectsController->DeactivateGhostEffect();
    }
}

}  // namespace vantorel
