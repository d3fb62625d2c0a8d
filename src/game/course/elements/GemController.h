#pragma once

#include "engine/core/Event.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// A pick-up that goes to whichever ball touches it first.
class GemController final : public Component, public ContactListener {
public:
    /// The player's ball took a gem that counts for so much.
    static inline Event<int> GemPickedUp;
    static inline bool PickUpEffectFollowsPlayer = false;

    void Describe(Fields& fields) override;
    void OnTriggerEntered(Collider& other) override;

    int gemsValue = 1;
    bool pickedUp = false;
    bool magneted = false;

private:
    void Vanish();
    void Credit(const Collider& ball) const;
    Routine CleanUp();

    Ref<Object> gemRenderer;
    Ref<Object> shadow;

    /// Removes itself when it has played.
    Ref<Object> pickUpEffect;
};

}  // namespace vantorel
