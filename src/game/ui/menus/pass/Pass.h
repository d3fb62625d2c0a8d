#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// The season's track of rewards, which crowns climb.
class Pass final : public Window<Pass> {
public:
    /// Crowns beyond the end of the track are dropped.
    static void AddCrowns(int amount);

    int RewardsToClaim = 0;
};

}  // namespace vantorel
