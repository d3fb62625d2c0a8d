#include "game/course/layout/ColliderAudioTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "game/data/Constants.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {

REGISTER_COMPONENT(ColliderAudioTrigger);

void ColliderAudioTrigger::Describe(Fields& fields) {
    fields.Require("audioClip", audioClip);
    fields.Add("volume", volume);
}

void ColliderAudioTrigger::Start() {
    audioSource = object->Get<AudioSource>();
    if (!audioSource) {
        audioSource = &object->Add<AudioSource>();
        audioSource->volume = volume;
    }
}

// The source is the object's own, past the sound player that obeys the player's setting.
void ColliderAudioTrigger::OnTriggerEntered(Collider& other) {
    if (audioSource && other.HasTag(Constants::PLAYER_TAG) && TemporaryStorage::I->Sounds) {
        audioSource->PlayOneShot(audioClip);
    }
}

}  // namespace vantorel
