#pragma once

#include "engine/audio/Sound.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Particles;
class SequencePlayer;

/// An element's show when a ball enters or strikes its collider. Only the player's ball is heard.
class ElementCue final : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEntered(Collider& other) override;
    void OnCollisionBegan(const Collision& collision) override;

private:
    Sound sound;
    Ref<Particles> particles;
    Ref<SequencePlayer> animation;
};

}  // namespace vantorel
