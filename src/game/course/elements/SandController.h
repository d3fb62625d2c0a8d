#pragma once

#include "game/course/elements/ElementVolume.h"

namespace vantorel {

/// A bunker, which brakes the ball and weakens the shot out of it.
class SandController final : public ElementVolume {
private:
    void PlayerEntered(PlayerController& player) override;
    void PlayerLeft(PlayerController& player) override;
    void OpponentEntered(OpponentEnvState& opponent) override;
    void OpponentLeft(OpponentEnvState& opponent) override;
};

}  // namespace vantorel
