#pragma once

#include "game/match/replay/ReplayCodec.h"

namespace vantorel {

/// Throws a ReplayError unless the replay is safe to play. A cosmetic's index may lie beyond this version's lists:
/// the default is worn instead.
void CheckReplay(const ReplayV1& replay);

}  // namespace vantorel
