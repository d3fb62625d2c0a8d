#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Offers the deal of the day.
class DealPurchaseWindow final : public Window<DealPurchaseWindow> {};

}  // namespace vantorel
