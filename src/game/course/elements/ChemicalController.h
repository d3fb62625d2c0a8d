#pragma once

#include "game/course/elements/ElementVolume.h"

namespace vantorel {

/// A sticky pool, which slows the ball and weakens the shot out of it.
class ChemicalController final : public ElementVolume {
private:
    void PlayerEntered(PlayerController& player) override;
    void PlayerLeft(PlayerController& player) override;
};

}  // namespace vantorel
