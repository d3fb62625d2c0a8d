/*
 * Gives the things that can happen to a ball a method each, so that callers need not know where
 * the sound is played. The player flag picks the route at the moment of each call, so it has to be
 * right before the first sound.
 */
#pragma once

#include "engine/audio/Sound.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "game/data/Enums.h"

namespace vantorel {

class AudioSource;

/// A ball's voice. The player's speaks through the SoundController, an opponent's through its own AudioSource.
class BallSounds final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayIngameSound(Enums::IngameSounds sound);

    // These three are silent on an opponent's ball.
    void PlayLoopingSound(Enums::IngameSounds sound);
    void StopLoopingSound();
    void PlayPraise();

    void PlayShootSound(bool overpower, bool jumpActive, bool ghostActive, bool superAimActive, bool inSand);
    void BallInHole();
    void BallLanded(const Object& ground);
    void HitBoundriesLayer(const Collision& collision);
    void HitMovingObstacle(const Collision& collision);

    void ActivateJump() { PlayIngameSound(Enums::IngameSounds::JumpActivate); }
    void ActivateSuperAim() { PlayIngameSound(Enums::IngameSounds::AimActivate); }
    void ActivateGhost() { PlayIngameSound(Enums::IngameSounds::MagnetActivate); }
    void GemCollected() { PlayIngameSound(Enums::IngameSounds::Gem); }
    // The same sound as a landing on sand, but without the pause that BallLanded keeps between
    // two.
    void EnteredSand() { PlayIngameSound(Enums::IngameSounds::SandLand); }
    void EnteredGayser() { PlayIngameSound(Enums::IngameSounds::GeyserBall); }
    void EnteredRiver();
    // Ends the loop that EnteredRiver began, so the two calls belong together.
    void LeftRiver() { StopLoopingSound(); }
    void EnteredWater() { PlayIngameSound(Enums::IngameSounds::RiverLand); }
    void EnteredIce() { PlayOwn(iceSound); }
    void EnteredChemical() { PlayOwn(chemicalSound); }
    void Rewinding() { PlayOwn(rewindSound); }

    bool player = false;

private:
    void Create() override;

    void PlayOwn(const Sound& sound);

    Sound iceSound;
    Sound chemicalSound;
    Sound rewindSound;
    // Set in Create, so PlayOwn must not run before it.
    Ref<AudioSource> audioSource;

    /// In game time.
    double lastLandedSound = 0;
};

}  // namespace vantorel
