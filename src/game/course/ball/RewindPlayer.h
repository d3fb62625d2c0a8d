#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// A volume that sends the player's ball back to where it was last shot from.
class RewindPlayer final : public Component, public ContactListener {
private:
    void OnTriggerEntered(Collider& other) override;
};

}  // namespace vantorel
