#pragma once

#include "engine/render/effects/ParticleSimulation.h"
#include "engine/render/flat/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vantorel {

/// Throws sprites on a canvas, in canvas units. Play, Stop and Clear also reach the emitters below it; switching it off
/// clears it.
class InterfaceParticles final : public Graphic {
public:
    InterfaceParticles();

    void Describe(Fields& fields) override;
    void Emit(FlatMesh& mesh, const Rect& rect) override;

    void Play();

    /// Living particles see out their lives.
    void Stop();
    void Clear();

    bool IsEmitting() const { return simulation.IsEmitting(); }
    bool IsAlive() const { return simulation.IsAlive(); }
    ParticleSettings& Settings() { return simulation.settings; }

    /// A particle's size is its width; the height keeps the sprite's proportion.
    Sprite sprite;
    bool additive = false;
    bool playsWhenOn = true;

private:
    void Create() override;
    void SwitchedOn() override;
    void SwitchedOff() override;
    void LateUpdate() override;

    /// The object's pose in the space that the particles live in.
    Pose EmitterPose() const;

    ParticleSimulation simulation{0};
};

}  // namespace vantorel
