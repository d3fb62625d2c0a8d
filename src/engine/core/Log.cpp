#include "engine/core/Log.h"

#include <cstdio>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>

namespace vantorel::Log {
namespace {

std::unique_ptr<spdlog::logger> file;

}  // namespace

void OpenFile(const std::filesystem::path& path) {
    file.reset();
    if (path.empty()) {
        return;
    }
    try {
        constexpr bool TRUNCATE = true;
        file =
            std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::basic_file_sink_st>(path, TRUNCATE));
    } catch (const spdlog::spdlog_ex& error) {
        Error("The log cannot be written: {}", error.what());
        return;
    }
    file->set_pattern("%H:%M:%S.%e %l: %v");
    file->flush_on(spdlog::level::err);
}

void Flush() {
    if (file) {
        file->flush();
    }
}

void Write(Level level, std::string_view message) {
    if (file) {
        file->log(level == Level::Error ? spdlog::level::err : spdlog::level::info, message);
    }
    if (level == Level::Error) {
        std::fputs(fmt::format("error: {}\n", message).c_str(), stderr);
    }
    Written.Raise(level, message);
}

}  // namespace vantorel::Log
