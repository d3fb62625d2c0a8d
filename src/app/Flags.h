#pragma once

#include <functional>

#include "app/Game.h"

namespace vantorel {

/// Who is at the controls, which decides the flags that a program takes.
enum class Front { Window, Driver };

/// The frame of a program's `main`: reads the flags, answers --help and --version, and turns a bad flag or any other
/// failure into one line and an exit code.
int RunProgram(int argc, const char* const* argv, Front front, const std::function<void(const GameLaunch&)>& run);

}  // namespace vantorel
