#include "engine/physics/Physics.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Object.h"
#include "game/course/ball/BallOutfit.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/layout/GeometryUtils.h"
#include "game/match/OpponentController.h"

namespace vantorel {
namespace {

constexpr float HALFWAY = 0.5f;

/// In units a second. No ball rolls as fast, so a portal or a rewind has moved it.
constexpr float LEAP_SPEED = 80;

/// In units a step.
constexpr float LEAST_HAT_TURN = 0.005f;

/// The share of its radius by which a blended way keeps off walls.
constexpr float BLEND_CLEARANCE = 0.9f;

float OffsetLeft(float seconds, float duration) {
    return 1 - glm::smoothstep(0.0f, duration, seconds);
}

/// Turns the short way round.
Quat Blend(Quat from, Quat to, float share) {
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

}  // namespace

bool OpponentController::IsOnLastMove() const {
    return progress.activeMoveEventIndex + 1 == std::ssize(replay->moveEvents);
}

float OpponentController::SampleSeconds() const {
    return replay->frameSkipped ? 2 * STEP_SECONDS : STEP_SECONDS;
}

void OpponentController::PlaySample() {
    const bool hasSample = progress.eventDataIndex < replay->moveEvents[progress.activeMoveEventIndex].positions.size();
    if (std::exchange(progress.doFrameSkip, false)) {
        if (hasSample && progress.eventDataIndex > 0 && !progress.noFrameSkipUntilNextMoveEvent) {
            ApproachSample(HALFWAY);
        }
    } else if (hasSample) {
        ApproachSample(1);
        ++progress.eventDataIndex;
        progress.doFrameSkip = replay->frameSkipped;
    } else if (progress.activeMoveEventIndex > 0 && IsOnLastMove() && (opponentInHoleFired || replayDidTimeout)) {
        // Not before its result is in: a hidden ball takes no more steps, and the round would wait for it.
        replaying = false;
        object->SetActive(false);
    }
}

void OpponentController::ApproachSample(float share) {
    const bool isBlended = progress.activeMoveEventIndex == 0;
    const MoveEvent& move = replay->moveEvents[progress.activeMoveEventIndex];
    const Vec3 from = object->WorldPosition();
    const Vec3 to = isBlended ? BlendedSample() : move.positions[progress.eventDataIndex];
    if (glm::distance(from, to) > LEAP_SPEED * SampleSeconds()) {
        if (share == 1) {
            LeapTo(to);
        }
        return;
    }

    const Vec3 position = share == 1 ? to : Lerp(from, to, share);
    if (isBlended) {
        GeometryUtils::UpdateRotationBasedOnPositionChange(from, position, *rendererGO);
    } else {
        rendererGO->SetWorldRotation(
            Blend(rendererGO->WorldRotation(), move.rotations[progress.eventDataIndex], share));
    }
    if (const Vec3 travel = Flat(position - from); glm::length(travel) > LEAST_HAT_TURN) {
        outfit->hatParent->SetWorldRotation(LookRotation(travel));
    }
    object->SetWorldPosition(position);
}

// Neither the ball nor its trail may be seen between the two places.
void OpponentController::LeapTo(Vec3 position) {
    const bool hadTrail = outfit->trailParent->IsActive();
    outfit->ShowTrail(false);
    object->SetWorldPosition(position);
    object->SkipInterpolation();
    outfit->ShowTrail(hadTrail);
}

Vec3 OpponentController::BlendedSample() const {
    const MoveEvent& move = replay->moveEvents.front();
    return move.positions[progress.eventDataIndex] +
           deltaVector * OffsetLeft(ReplayTime() - move.time, progress.blendDuration);
}

// The tee is clear, so a blend that would lead through a wall further on is made to end before it.
float OpponentController::ChooseBlendDuration() const {
    const auto samples = static_cast<float>(replay->moveEvents.front().positions.size());
    float duration = std::max(STEP_SECONDS, std::min(tDuration, samples * SampleSeconds() - STEP_SECONDS));
    while (duration > SampleSeconds() && !IsBlendClear(duration)) {
        duration -= SampleSeconds();
    }
    return duration;
}

bool OpponentController::IsBlendClear(float duration) const {
    const float clearance = PlayerController::I->GetBallRadius() * BLEND_CLEARANCE;
    const auto isClear = [this, clearance](Vec3 from, Vec3 to) {
        return from == to || !Physics::I->Raycast(from, to - from, glm::distance(from, to) + clearance, walls);
    };
    Vec3 previous = startPosition;
    float seconds = 0;
    for (const Vec3& recorded : replay->moveEvents.front().positions) {
        if (seconds >= duration) {
            break;
        }
        const Vec3 blended = recorded + deltaVector * OffsetLeft(seconds, duration);
        if (!isClear(recorded, blended) || !isClear(previous, blended)) {
            return false;
        }
        previous = blended;
        seconds += SampleSeconds();
    }
    return true;
}

}  // namespace vantorel
