/*
 * Turns ball events into sounds along two routes. PlayIngameSound hands the player's sounds to the
 * SoundController and plays another ball's, taken from the same controller's list, through PlayOwn
 * on the ball's AudioSource. Ice, chemical and rewind sounds skip that choice and use PlayOwn for
 * both kinds of ball.
 */
#include "game/course/ball/BallSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/PlayerController.h"
#include "game/data/Constants.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

using enum Enums::IngameSounds;

constexpr float PRAISE_DELAY_SECONDS = 0.4f;
constexpr double LANDING_PAUSE_SECONDS = 0.1;
constexpr double SAND_LANDING_PAUSE_SECONDS = 0.3;

}  // namespace

REGISTER_COMPONENT(BallSounds);

void BallSounds::Describe(Fields& fields) {
    fields.Add("player", player);
    fields.Add("iceSound", iceSound);
    fields.Add("chemicalSound", chemicalSound);
    fields.Add("rewindSound", rewindSound);
}

void BallSounds::Create() {
    audioSource = &object->GetOrAdd<AudioSource>();
}

void BallSounds::PlayIngameSound(Enums::IngameSounds sound) {
    if (player) {
        SoundController::I->PlayIngameSound(sound);
    } else {
        // The enum's number is the index, so the enum and the sound list have to keep the same
        // order.
        PlayOwn(SoundController::I->GetIngameSounds().at(static_cast<std::size_t>(sound)));
    }
}

void BallSounds::PlayOwn(const Sound& sound) {
    // This route checks the sound setting itself and passes over a sound that was left empty.
    if (TemporaryStorage::I->Sounds && !sound.IsEmpty()) {
        audioSource->PlayOneShot(sound);
    }
}

void BallSounds::PlayLoopingSound(Enums::IngameSounds sound) {
    if (player) {
        SoundController::I->PlayLoopingSound(sound);
    }
}

void BallSounds::StopLoopingSound() {
    if (player) {
        SoundController::I->StopLoopingSound();
    }
}

void BallSounds::PlayPraise() {
    if (player) {
        SoundController::I->PlayRandomPraise();
    }
}

void BallSounds::PlayShootSound(bool overpower, bool jumpActive, bool ghostActive, bool superAimActive, bool inSand) {
    // At most one flavour plays, the first that applies in this order, and the club hit below is
    // added to it: a jump shot out of sand gives JumpShoot and ClubHit, without SandShoot.
    const std::pair<bool, Enums::IngameSounds> flavours[] = {
        {jumpActive, JumpShoot}, {ghostActive, MagnetShoot}, {superAimActive, AimShoot}, {inSand, SandShoot}};
    for (const auto& [applies, sound] : flavours) {
        if (applies) {
            PlayIngameSound(sound);
            break;
        }
    }
    PlayIngameSound(overpower ? ClubOVPHit : ClubHit);
}

void BallSounds::BallInHole() {
    PlayIngameSound(HoleBounce);
    PlayIngameSound(HoleFanfare);
    Delay(PRAISE_DELAY_SECONDS, [this] { PlayPraise(); });
}

void BallSounds::BallLanded(const Object& ground) {
    const bool inSand = PlayerController::I->inSand;
    const double now = GameTime::I->Now();
    if (now - lastLandedSound <= (inSand ? SAND_LANDING_PAUSE_SECONDS : LANDING_PAUSE_SECONDS)) {
        return;
    }
    const Enums::IngameSounds firmSound = ground.tag == Constants::WOODEN_TAG ? Wood : GroundHit;
    PlayIngameSound(inSand ? SandLand : firmSound);
    // Only a landing that sounded moves the mark, so quick contacts cannot keep the ball silent:
    // off sand, after a sound at 0 s, a landing at 0.06 s is dropped and one at 0.12 s is heard.
    lastLandedSound = now;
}

void BallSounds::HitBoundriesLayer(const Collision& collision) {
    PlayIngameSound(collision.other->HasTag(Constants::WOODEN_TAG) ? Wood : BoundryHit);
}

// Unlike a boundary, an obstacle with neither tag makes no sound.
void BallSounds::HitMovingObstacle(const Collision& collision) {
    if (collision.other->HasTag(Constants::MOVING_OBSTACLE_WOOD_TAG)) {
        PlayIngameSound(Wood);
    } else if (collision.other->HasTag(Constants::MOVING_OBSTACLE_ROCK_TAG)) {
        PlayIngameSound(Rock);
    }
}

void BallSounds::EnteredRiver() {
    PlayIngameSound(RiverLand);
    PlayLoopingSound(RiverSwim);
}

}  // namespace vantorel
