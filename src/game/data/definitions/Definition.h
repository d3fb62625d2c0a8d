#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace vantorel {

/// Base of the entries of the game's tables. They live as long as the catalogue and never move.
class Definition : public Tracked {
public:
    virtual ~Definition() = default;

    /// Its identity in saved keys, rewards and replays.
    std::string name;
};

}  // namespace vantorel
