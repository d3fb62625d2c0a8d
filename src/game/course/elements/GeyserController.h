#pragma once

#include "game/course/elements/ElementVolume.h"

namespace vantorel {

class NearbySound;
class Particles;

/// Rests and blows by turns, and while it blows throws the ball up and on its way.
class GeyserController final : public ElementVolume {
public:
    void Describe(Fields& fields) override;

    /// The force of the jet on a ball that came in along `direction`.
    Vec3 ForceAlong(Vec3 direction) const { return UP * geyserUpForce + direction * geyserFwdForce; }

    float GetGeyserUpForce() const { return geyserUpForce; }
    void SetGeyserUpForce(float force) { geyserUpForce = force; }
    float GetGeyserFwdForce() const { return geyserFwdForce; }
    void SetGeyserFwdForce(float force) { geyserFwdForce = force; }

    float geyserUpForce = 100;
    float geyserFwdForce = 100;
    float impulseForce = 100;
    float blowingDuration = 4;
    float pauseDuration = 4;
    float horizontalSlow = 0.5f;
    bool blowing = false;

private:
    void Start() override;
    void Update() override;
    void PlayerEntered(PlayerController& player) override;
    void PlayerStayed(PlayerController& player) override;
    void PlayerLeft(PlayerController& player) override;

    void RestartCycle();
    void StartBlowing();
    void StopBlowing();

    /// The jet, and the boiling that announces it.
    Ref<Particles> particles;
    Ref<Particles> warning;
    Ref<NearbySound> sound;

    Vec3 ballDirectionOnEnter{0};
    float currentTime = 0;
    bool impulseAppliedThisCycle = false;
};

}  // namespace vantorel
