#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Tells the player where their progress is kept.
class ConnectAccountWindow final : public Window<ConnectAccountWindow> {};

}  // namespace vantorel
