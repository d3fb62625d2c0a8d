#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Removes a particle effect, in the world or on a canvas, once it has played out.
class AutodestructParticles final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switches the object off instead, ready to play again.
    bool OnlyDeactivate = false;

private:
    void SwitchedOn() override { StartRoutine(CheckIfAlive()); }

    Routine CheckIfAlive();
};

}  // namespace vantorel
