/*
 * Keeps track of what the ball is in and tells the ball, effects and sounds when that changes.
 * Volumes of sand, ice and river may overlap, so these are counted and act only on the first entry
 * and the last exit; chemical, water and geyser are plain flags.
 */
#include "engine/core/Log.h"
#include "game/course/ball/BallEffectsController.h"
#include "game/course/ball/BallSounds.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/elements/GeyserController.h"

namespace vantorel {
namespace {

/// Counts a volume in; true when that begins the stay.
bool Enter(int& volumes, bool& isInside) {
    // With two overlapping volumes, the first entry gives 1 and true, the second 2 and false.
    ++volumes;
    return !std::exchange(isInside, true);
}

/// Counts a volume out; true when that ends the stay.
bool Leave(int& volumes, bool& isInside) {
    // Leaving two volumes gives 1 and false, then 0 and true. The count stops at 0 because exits
    // may still come in after LeftEnvironmentalObstacles has cleared it; with a negative count, a
    // later stay would not end properly.
    volumes = std::max(volumes - 1, 0);
    return volumes == 0 && std::exchange(isInside, false);
}

}  // namespace

void PlayerController::EnteredSand() {
    if (!IsKinematic() && Enter(inSandCounter, inSand)) {
        Log::Info("Entered sand, grounded : {}", ballController->grounded ? "True" : "False");
        ballController->EntreredSand();
        effectsController->EntreredSand();
        ballSounds->EnteredSand();
    }
}

void PlayerController::LeftSand() {
    if (!IsKinematic() && Leave(inSandCounter, inSand)) {
        LeaveSand();
    }
}

void PlayerController::LeaveSand() {
    Log::Info("Left sand");
    ballController->LeftSand();
    effectsController->LeftSand();
}

void PlayerController::EnteredIce() {
    if (Enter(onIceCounter, onIce)) {
        ballController->EnteredIce();
        effectsController->EnteredIce();
        ballSounds->EnteredIce();
    }
}

void PlayerController::LeftIce() {
    if (Leave(onIceCounter, onIce)) {
        ballController->LeftIce();
        effectsController->LeftIce();
    }
}

void PlayerController::EnteredChemical() {
    Log::Info("ENTERED CHEMICAL");
    onChemical = true;
    ballController->EnteredChemical();
    effectsController->EnteredChemical();
    ballSounds->EnteredChemical();
}

void PlayerController::LeftChemical() {
    Log::Info("LEFT CHEMICAL");
    onChemical = false;
    ballController->LeftChemical();
    effectsController->LeftChemical();
}

void PlayerController::EnteredWater() {
    // Only noted here: OnBallWentIdle rewinds the ball if it comes to rest with this still set.
    inWater = true;
    effectsController->EnteredWater();
    ballSounds->EnteredWater();
}

void PlayerController::LeftWater() {
    inWater = false;
}

void PlayerController::EnteredRiver() {
    if (Enter(inRiverCounter, inRiver)) {
        ballController->EnteredRiver();
        effectsController->EnteredRiver();
        ballSounds->EnteredRiver();
    }
}

void PlayerController::LeftRiver() {
    if (Leave(inRiverCounter, inRiver)) {
        ballController->LeftRiver();
        effectsController->LeftRiver();
        ballSounds->LeftRiver();
    }
}

void PlayerController::EnteredGeyser(GeyserController& geyser) {
    currentGeyser = &geyser;
    inGeyser = true;
    ballSounds->EnteredGayser();
}

void PlayerController::LeftGeyser() {
    currentGeyser = nullptr;
    inGeyser = false;
}

// Also for a ball at rest, which notices no sand otherwise.
void PlayerController::LeftEnvironmentalObstacles() {
    // Zeroed first so that LeftIce and LeftRiver end the stay in one call: from 2 they would only
    // count down to 1. With the count at 0 the flag decides, so neither does anything for a ball
    // that was not inside.
    inSandCounter = onIceCounter = inRiverCounter = 0;
    LeftIce();
    LeftChemical();
    if (std::exchange(inSand, false)) {
        LeaveSand();
    }
    LeftRiver();
    LeftWater();
    LeftGeyser();
}

void PlayerController::EnteredTeleport(Vec3 destination, bool invertVelocity, float delay) {
    ballController->EnteredTeleport(destination, invertVelocity, delay);
}

}  // namespace vantorel
