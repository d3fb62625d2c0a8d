#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "game/data/definitions/Club.h"

namespace vantorel {

class SphereCollider;

/// Draws the player's ball toward the hole, the harder and from the farther the more accurate the club is.
class HoleMagnet final : public Component, public ContactListener {
public:
    /// One entry for each accuracy level.
    using Table = std::array<float, Club::MAX_FULL_STATS + 1>;

    /// Each entry is the one before times `delta`, kept to two decimals.
    static Table MakeTable(float base, float delta);

    void Describe(Fields& fields) override;

    void UpdateForceAndRadius();

    bool inPullZone = false;
    float pullForce = 0;

    Event<> ballEnteredPullzone;
    Event<> ballLeftPullZone;

private:
    void Create() override;
    void Start() override;

    void OnTriggerEntered(Collider& other) override;
    void OnTriggerStayed(Collider& other) override;
    void OnTriggerLeft(Collider& other) override;

    /// The pull zone.
    Ref<SphereCollider> collider;
    float magnetForceBase = 120;
    float magnetRadiusBase = 0.6f;
    float magnetForceDelta = 1.05f;
    float magnetRadiusDelta = 1.03f;

    Table magnetForces{};
    Table magnetRadiuses{};
};

}  // namespace vantorel
