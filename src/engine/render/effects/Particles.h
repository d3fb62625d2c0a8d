#pragma once

#include "engine/render/effects/Effect.h"
#include "engine/render/effects/ParticleSimulation.h"
#include "engine/render/flat/Sprite.h"

namespace vantorel {

/// Throws sprites into the world. Play, Stop and Clear also reach the emitters below it; switching it off clears it.
class Particles final : public Effect {
public:
    enum class Facing { Camera, Up, Motion };

    void Describe(Fields& fields) override;
    void Emit(EffectBatch& batch, const View& view) const override;
    void LoadAhead() const override;

    void Play();

    /// Living particles see out their lives.
    void Stop();
    void Clear();

    bool IsEmitting() const { return simulation.IsEmitting(); }
    bool IsAlive() const { return simulation.IsAlive(); }
    ParticleSettings& Settings() { return simulation.settings; }

    Sprite sprite;
    Color color;
    Blending blend = Blending::Blended;
    Facing facing = Facing::Camera;

    /// Height over width.
    float stretch = 1;

    /// For a ring-shaped sprite: the share of its radius that is clear, and need not be drawn.
    float hollow = 0;

    bool playsWhenOn = true;

private:
    void Create() override;
    void SwitchedOn() override;
    void SwitchedOff() override;
    void LateUpdate() override;

    /// The size of the sprite's page that is drawn.
    int LevelOfPage() const;

    /// Along the sprite's width and height.
    std::pair<Vec3, Vec3> AxesOf(const Particle& particle, const View& view) const;

    ParticleSimulation simulation{0};
};

}  // namespace vantorel
