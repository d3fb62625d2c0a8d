#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace vantorel {

/// Calls game code from the loop. A failure costs an error line and the rest of that one call, not the player's game.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace vantorel
