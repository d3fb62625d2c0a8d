#pragma once

#include "game/data/definitions/Definition.h"

namespace vantorel {

/// A course, as the level machine and the trophy road know it.
class Level final : public Definition {
public:
    static constexpr int NO_RANK = -1;

    /// Its world, from 'A' to 'E'.
    char element = 'A';
    std::string sceneName;
    std::string translationID;
    std::string selectorImage;
    /// With NO_RANK it is open from the start; otherwise a reward opens it.
    int inRank = NO_RANK;
    /// Claiming this rank of the trophy road closes it again.
    int outRank = NO_RANK;
    /// Its course's file is there. Without one it is left out of every match.
    bool hasCourse = true;

    bool unlocked = false;
};

}  // namespace vantorel
