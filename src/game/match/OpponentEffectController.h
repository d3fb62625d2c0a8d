/*
 * Gives callers paired on and off switches for an opponent ball's surfaces and power-ups, mostly
 * by forwarding to the display methods of BallEffects. Each power-up also has a public flag that
 * its switches keep.
 */
#pragma once

#include "game/course/ball/BallEffects.h"

namespace vantorel {

class OpponentEnvState;

/// Shows the shots, the surfaces and the power-ups of an opponent's ball.
class OpponentEffectController final : public BallEffects {
public:
    void Describe(Fields& fields) override;

    void StartRiver() { EnteredRiver(); }
    void StopRiver() { LeftRiver(); }

    /// The puffs end by themselves.
    void StartSand();
    void StopSand() { LeftSand(); }

    // The assignment's value is the argument, so flag and display change together.
    void JumpActivated() { ShowJump(JumpActive = true); }
    void JumpDeactivated() { ShowJump(JumpActive = false); }
    void SuperAimActivated() { ShowSuperAim(SuperAimActive = true); }
    void SuperAimDeactivated() { ShowSuperAim(SuperAimActive = false); }
    void GhostActivated() { ShowGhost(GhostActive = true); }
    // Leaves the display alone, which DeactivateGhostEffect hides without touching the flag.
    void GhostDeactivated() { GhostActive = false; }
    void DeactivateGhostEffect() { ShowGhost(false); }

    void StopAllEnvEffectsAndPowerups();

    bool GhostActive = false;
    bool JumpActive = false;
    bool SuperAimActive = false;

private:
    void Create() override;
    void Start() override;

    void OnShot();

    // OpponentEnvState holds a reference back to this component.
    Ref<OpponentEnvState> envState;

    /// In seconds.
    float sandEffectDuration = 0.2f;
};

}  // namespace vantorel
