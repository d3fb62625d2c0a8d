#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace vantorel {

/// Collects the log's lines while it lives. Without one, an error line fails the test.
class LogCapture final : public Service<LogCapture>, public Tracked {
public:
    LogCapture() : Service(this) {
        Log::Written.Subscribe(this, [this](Log::Level level, std::string_view message) {
            (level == Log::Level::Error ? errors : infos).emplace_back(message);
        });
    }

    std::vector<std::string> infos;
    std::vector<std::string> errors;
};

}  // namespace vantorel
