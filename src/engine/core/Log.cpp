/*
 * Sends each line to an optional file, to standard error when it is an error, and to whoever
 * listens to Written. The file is one shared logger that is null until OpenFile succeeds and again
 * after CloseFile; meanwhile lines still reach the other two.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>

namespace vantorel::Log {
namespace {

std::unique_ptr<spdlog::logger> file;

void WriteToFile(Level level, std::string_view message) {
    if (file) {
        file->log(level == Level::Error ? spdlog::level::err : spdlog::level::info, message);
    }
}

}  // namespace

void OpenFile(const std::filesystem::path& path, const std::vector<Line>& earlier) {
    try {
        constexpr bool TRUNCATE = true;
        file =
            std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::basic_file_sink_st>(path, TRUNCATE));
    } catch (const spdlog::spdlog_ex& error) {
        // The assignment did not happen, so this error goes wherever lines went before.
        Error("The log cannot be written: {}", error.what());
        return;
    }
    file->set_pattern("%H:%M:%S.%e %l: %v");
    file->flush_on(spdlog::level::err);
    // WriteToFile rather than Write, so that earlier lines are neither printed nor raised a second
    // time.
    for (const Line& line : earlier) {
        WriteToFile(line.level, line.text);
    }
}

void CloseFile() {
    file.reset();
}

void Flush() {
    if (file) {
        file->flush();
    }
}

void Write(Level level, std::string_view message) {
    WriteToFile(level, message);
    if (level == Level::Error) {
        std::fputs(fmt::format("error: {}\n", message).c_str(), stderr);
    }
    Written.Raise(level, message);
}

}  // namespace vantorel::Log
