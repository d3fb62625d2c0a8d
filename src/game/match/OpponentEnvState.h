#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Knows which surfaces an opponent's ball is in.
class OpponentEnvState final : public Component {
public:
    void EnteredSand() { inSand = true; }
    void LeftSand() { inSand = false; }
    void EnteredRiver() { inRiver = true; }
    void LeftRiver() { inRiver = false; }

    bool inSand = false;
    bool inRiver = false;
};

}  // namespace vantorel
