#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace vantorel {

/// Follows the log through one run: counts its errors, and keeps its first lines until there is a file for them.
class RunLog final : public Tracked {
public:
    /// The run's log.txt, open while this lives.
    class File {
    public:
        File(RunLog& log, const std::filesystem::path& folder);
        File(const File&) = delete;
        File& operator=(const File&) = delete;
        ~File();
    };

    RunLog();

    int ErrorCount() const { return errorCount; }

private:
    std::vector<Log::Line> early;
    bool hasFile = false;
    int errorCount = 0;
};

}  // namespace vantorel
