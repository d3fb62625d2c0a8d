#pragma once

#include "game/data/Enums.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Offers a power-up, or gives the first ones away with their lesson.
class BuyBoosterWindow final : public Window<BuyBoosterWindow> {
public:
    /// With the amount, once it is paid for. The listener adds it.
    static inline Event<Enums::Powerup, int> OnBoosterBought;

    void Init(Enums::Powerup offered, bool claim) {
        powerup = offered;
        isClaim = claim;
    }

private:
    Enums::Powerup powerup = Enums::Powerup::Jump;
    bool isClaim = false;
};

}  // namespace vantorel
