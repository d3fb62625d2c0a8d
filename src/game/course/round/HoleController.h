#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Pose.h"
#include "engine/scene/Component.h"

namespace vantorel {

class HoleComponentsContainer;
class HoleMagnet;
class LevelComponentsContainer;

/// Watches the hole of the loaded course for the player's ball, and celebrates its arrival.
class HoleController final : public Component {
public:
    static inline Ref<HoleController> I;

    void Describe(Fields& fields) override;

    /// The origin while no course is loaded.
    Vec3 GetHolePosition() const;
    bool IsInPullZone() const;

    void UpdateMagnet();
    void LoadHoleEffect(const std::string& name);

    /// Opens the hole again.
    void ResetHole();

    Ref<HoleMagnet> holeMagnet;
    Ref<Object> hole;
    Ref<HoleComponentsContainer> currentHoleComponents;
    bool veryNearHole = false;

    /// Once a round.
    Event<> ballInHole;

private:
    void Create() override;
    void Start() override;

    void OnGameLevelLoaded(LevelComponentsContainer& level);
    void OnHoleEntered();
    void OnHoleEffectLoaded(Object* effect);

    Ref<Object> holeBlocker;

    /// In seconds.
    float holeEffectDuration = 4;
    bool holed = false;
};

}  // namespace vantorel
