#pragma once

#include "game/course/elements/ElementVolume.h"

namespace vantorel {

/// A sheet of ice, over which the ball glides on and on.
class IceController final : public ElementVolume {
private:
    void PlayerEntered(PlayerController& player) override;
    void PlayerLeft(PlayerController& player) override;
};

}  // namespace vantorel
