#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Offers to open a waiting chest before its time.
class ChestUnlockWindow final : public Window<ChestUnlockWindow> {
public:
    void Init(int slot) { chestIndex = slot; }

private:
    int chestIndex = 0;
};

}  // namespace vantorel
