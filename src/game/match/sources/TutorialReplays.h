#pragma once

#include "game/match/sources/ReplaysProvider.h"

namespace vantorel {

/// The five opponents of the tutorial match, from the content folder "TutorialReplays". Empty, with a line in the log,
/// unless all five can be played.
ReplayList ReadTutorialReplays(const std::vector<std::string>& fileNames);

}  // namespace vantorel
