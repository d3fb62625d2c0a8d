#pragma once

#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace vantorel {

class GemController;

/// A volume below a ball that draws in the gems that come within its reach while that ball's magnet is on.
class MagnetPowerUp final : public Component, public ContactListener {
public:
    bool IsMagnetActive() const;

private:
    struct PulledGem {
        Ref<GemController> gem;

        /// From the magnet.
        Vec3 offset;
    };

    void PhysicsStep() override;
    void OnTriggerEntered(Collider& other) override;

    std::vector<PulledGem> gems;
};

}  // namespace vantorel
