#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class Particles;
class Ribbon;

/// The effects that every ball has: those of a shot, of the surfaces and of the power-ups.
class BallEffects : public Component {
public:
    void Describe(Fields& fields) override;

    void EnteredRiver();
    void LeftRiver();
    void LeftSand();
    void EnteredIce();
    void LeftIce();
    void EnteredChemical();
    void LeftChemical();
    void OnBallWentIdle();

protected:
    void LeaveSurfaces();
    void PlaySand();

    /// One frame's puff, for a shot out of sand.
    Routine KickUpSand();
    void ShowJump(bool isOn);
    void ShowGhost(bool isOn);
    void ShowSuperAim(bool isOn);

    Ref<Particles> shotEffect;
    Ref<Particles> rewindEffect;

private:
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
