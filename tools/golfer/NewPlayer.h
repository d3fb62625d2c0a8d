#pragma once

#include <filesystem>

#include "app/Game.h"

namespace vantorel {

/// A first launch on a fixed day, at the developers' start, which has no intro and no menu that would cover a course.
/// The folder keeps the run's log.
GameLaunch NewPlayer(const std::filesystem::path& folder);

}  // namespace vantorel
