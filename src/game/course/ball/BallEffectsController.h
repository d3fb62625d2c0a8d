#pragma once

#include "game/course/ball/BallEffects.h"

namespace vantorel {

/// Shows what happens to the player's ball: the shot, each surface, the power-ups and the rewind.
class BallEffectsController final : public BallEffects {
public:
    void Describe(Fields& fields) override;

    void EntreredSand();
    void EnteredWater();

    void JumpActivated() { ShowJump(true); }
    void JumpDeactivated() { ShowJump(false); }
    void GhostActivated() { ShowGhost(true); }
    void GhostDeactivated() { ShowGhost(false); }
    void SuperAimActivated() { ShowSuperAim(true); }
    void SuperAimDeactivated() { ShowSuperAim(false); }

private:
    void Create() override;
    void Start() override;

    void OnBallShot(int strength, bool overpower);

    Ref<Particles> overpowerEffect;
    Ref<Particles> plungeEffect;
};

}  // namespace vantorel
