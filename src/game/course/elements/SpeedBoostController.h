#pragma once

#include "engine/audio/Sound.h"
#include "game/course/elements/ElementVolume.h"

namespace vantorel {

/// A pad that speeds the ball up along the way it is going.
class SpeedBoostController final : public ElementVolume {
public:
    void Describe(Fields& fields) override;

private:
    void PlayerEntered(PlayerController& player) override;

    Sound sound;
};

}  // namespace vantorel
