#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Lets the player choose the emotes for a match.
class EmotesWindow final : public Window<EmotesWindow> {};

}  // namespace vantorel
