#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Shows a particle effect at the world's origin on request, to judge it on its own.
class ParticleTest final : public Component {
public:
    void Describe(Fields& fields) override;

    void SpawnParticle();

private:
    /// The effect's template.
    std::string particle;
};

/// While it is on, the space key puts a test object at a random spot for five seconds.
class TestObjectSpawner final : public Component {
public:
    static constexpr float LIFE_SECONDS = 5;

    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// The object's template.
    std::string testObject;
};

}  // namespace vantorel
