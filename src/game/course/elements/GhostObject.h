#pragma once

#include "engine/render/world/Material.h"
#include "game/course/elements/ElementVolume.h"

namespace vantorel {

class Model;

/// A solid that can be made see-through and passable until the ball next comes to rest.
class GhostObject final : public ElementVolume {
public:
    void Describe(Fields& fields) override;

    /// It only turns solid again once the ball is out of it.
    void UpdateGhost(bool enable);

private:
    void Create() override;
    void Start() override;
    void PlayerEntered(PlayerController& player) override;
    void PlayerLeft(PlayerController& player) override;

    void OnBallWentIdle();

    Material objectMaterial;
    Material transparentMaterial;
    Ref<Model> meshRenderer;
    Ref<Collider> collider;
    bool ghostEnabled = false;
    bool ballInside = false;
};

}  // namespace vantorel
