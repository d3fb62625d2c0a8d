#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/ContactListener.h"

namespace vantorel {

/// Plays a sound each time the player's ball enters its object's trigger, while the player wants sounds.
class ColliderAudioTrigger final : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEntered(Collider& other) override;

    Sound audioClip;

    /// A source that the object already has keeps its own.
    float volume = 1;

private:
    void Start() override;

    Ref<AudioSource> audioSource;
};

}  // namespace vantorel
