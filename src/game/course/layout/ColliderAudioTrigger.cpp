#include "game/course/layout/ColliderAudioTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "game/data/Constants.h"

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

void ColliderAudioTrigger::OnTriggerEntered(Collider& other) {
    if (audioSource && other.HasTag(Constants::PLAYER_TAG)) {
        audioSource->PlayOneShot(audioClip);
    }
}

}  // namespace vantorel
