/*
 * Counts errors and queues early lines until a File takes them over. It sets `hasFile` before
 * opening, so lines logged meanwhile do not join the emptied queue.
 */
#include "engine/runtime/RunLog.h"

#include <utility>

namespace vantorel {

RunLog::File::File(RunLog& log, const std::filesystem::path& folder) {
    log.hasFile = true;
    Log::OpenFile(folder / "log.txt", std::exchange(log.early, {}));
}

RunLog::File::~File() {
    Log::CloseFile();
}

RunLog::RunLog() {
    Log::Written.Subscribe(this, [this](Log::Level level, std::string_view message) {
        errorCount += level == Log::Level::Error ? 1 : 0;
        if (!hasFile) {
            early.push_back({level, std::string(message)});
        }
    });
}

}  // namespace vantorel
