#include "game/match/MatchmakingStats.h"

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(MatchmakingStats);

void MatchmakingStats::Create() {
    I = this;
}

}  // namespace vantorel
