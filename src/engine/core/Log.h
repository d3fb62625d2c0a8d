#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Event.h"

/// The run's log, for the main thread. Errors also go to standard error.
namespace vantorel::Log {

enum class Level { Info, Error };

struct Line {
    Level level;
    std::string text;
};

/// Raised for every line.
inline Event<Level, std::string_view> Written;

/// Starts a new file with `earlier` and goes on writing all later lines to it.
void OpenFile(const std::filesystem::path& path, const std::vector<Line>& earlier);
void CloseFile();
void Flush();

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vantorel::Log
