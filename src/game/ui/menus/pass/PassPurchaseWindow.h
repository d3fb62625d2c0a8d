#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Offers the season's exclusive rewards.
class PassPurchaseWindow final : public Window<PassPurchaseWindow> {};

}  // namespace vantorel
