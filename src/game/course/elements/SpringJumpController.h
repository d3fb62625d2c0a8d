#pragma once

#include "game/course/elements/ElementVolume.h"

namespace vantorel {

/// A pad that kicks the ball upward.
class SpringJumpController final : public ElementVolume {
private:
    void PlayerEntered(PlayerController& player) override;
};

}  // namespace vantorel
