#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Offers a pack of keys for coins.
class BuyKeysWindow final : public Window<BuyKeysWindow> {};

}  // namespace vantorel
