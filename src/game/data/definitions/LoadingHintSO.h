#pragma once

#include <string>

namespace vantorel {

/// A tip for the loading screen, shown from `inRank` up to but not including `outRank`.
struct LoadingHintSO {
    int inRank = 0;
    int outRank = 0;
    std::string translationID;
};

}  // namespace vantorel
