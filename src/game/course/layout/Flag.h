#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Waves in the cup, and lifts out of the way while the player's ball is inside its object's trigger.
class Flag final : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;

    void OnTriggerEntered(Collider& other) override;
    void OnTriggerLeft(Collider& other) override;

private:
    void Update() override;

    Ref<Object> pole;

    /// Each hangs from the one before.
    std::vector<Ref<Object>> folds;
    float liftHeight = 2;
    bool isBallNear = false;
};

}  // namespace vantorel
