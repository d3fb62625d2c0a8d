#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Shows the week's chain of treasures.
class GoldenTreasureWindow final : public Window<GoldenTreasureWindow> {};

}  // namespace vantorel
