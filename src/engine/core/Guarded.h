#pragma once

#include <exception>
#include <type_traits>

#include "engine/core/Event.h"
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

/// Raises an event that game code listens to: a listener that fails costs its own call, not the others'.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    event.RaiseThrough([](const auto& call) { Guarded(call); }, args...);
}

}  // namespace vantorel
