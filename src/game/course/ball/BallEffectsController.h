#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class Particles;
class Ribbon;

/// Shows what happens to the player's ball: the shot, each surface, the power-ups and the rewind.
class BallEffectsController final : public Component {
public:
    void Describe(Fields& fields) override;

    void EnteredRiver();
    void LeftRiver();
    void EntreredSand();
    void LeftSand();
    void EnteredIce();
    void LeftIce();
    void EnteredChemical();
    void LeftChemical();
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

    void ShowJump(bool isOn);
    void ShowGhost(bool isOn);
    void ShowSuperAim(bool isOn);
    void OnBallShot(int strength, bool overpower);
    void OnBallWentIdle();
    void PlaySand();
    Routine KickUpSand();

    Ref<Particles> shotEffect;
    Ref<Particles> overpowerEffect;
    Ref<Particles> rewindEffect;
    Ref<Particles> plungeEffect;
    Ref<Particles> waterRing;
    Ref<Particles> waterSplash;
    Ref<Particles> sandPoof1;
    Ref<Particles> sandPoof2;
    Ref<Particles> iceEffect;
    Ref<Ribbon> iceTrail;
    Ref<Particles> chemicalEffect;

    // A flourish as each power-up takes effect, and its look for as long as it lasts.
    Ref<Object> jumpActivateEffect;
    Ref<Object> ghostActivateEffect;
    Ref<Object> superAimActivateEffect;
    Ref<Object> jumpBallEffect;
    Ref<Object> ghostBallEffect;
    Ref<Object> superAimBallEffect;
};

}  // namespace vantorel
