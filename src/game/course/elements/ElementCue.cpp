/*
 * Plays the sound, particles and animation that are set when a tagged ball touches the element;
 * each of them may be left out. Collisions go through the trigger handler, so a solid collider and
 * a trigger give the same show. An opponent's ball sets off all but the sound.
 */
#include "game/course/elements/ElementCue.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/Particles.h"
#include "engine/scene/Fields.h"
#include "game/data/Constants.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {

REGISTER_COMPONENT(ElementCue);

void ElementCue::Describe(Fields& fields) {
    fields.Add("sound", sound);
    fields.Add("particles", particles);
    fields.Add("animation", animation);
}

void ElementCue::OnTriggerEntered(Collider& other) {
    const bool isPlayer = other.HasTag(Constants::PLAYER_TAG);
    if (!isPlayer && !other.HasTag(Constants::OPPONENT_TAG)) {
        return;
    }
    if (isPlayer && !sound.IsEmpty()) {
        SoundController::I->PlayEffect(sound);
    }
    if (particles) {
        particles->Play();
    }
    if (animation) {
        animation->Play();
    }
}

void ElementCue::OnCollisionBegan(const Collision& collision) {
    OnTriggerEntered(*collision.other);
}

}  // namespace vantorel
