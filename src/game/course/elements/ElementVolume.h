#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace vantorel {

class OpponentEnvState;
class PlayerController;

/// A trigger that tells the player's ball from the opponents' balls, and ignores everything else.
class ElementVolume : public Component, public ContactListener {
public:
    void OnTriggerEntered(Collider& other) final;
    void OnTriggerStayed(Collider& other) final;
    void OnTriggerLeft(Collider& other) final;

private:
    virtual void PlayerEntered(PlayerController&) {}
    virtual void PlayerStayed(PlayerController&) {}
    virtual void PlayerLeft(PlayerController&) {}
    virtual void OpponentEntered(OpponentEnvState&) {}
    virtual void OpponentLeft(OpponentEnvState&) {}
};

}  // namespace vantorel
