#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/platform/Http.h"
#include "engine/scene/Routine.h"

namespace vantorel {

/// Posts forms to a replay server. A client must outlive its routines.
class WebClient {
public:
    static constexpr std::chrono::seconds DEFAULT_TIMEOUT{20};

    bool isError() const { return !error.empty() || errorCode > 0; }

    std::chrono::milliseconds timeout;

    // How the request that finished last went. The text is fit for the log: one line, without the key.
    std::string error;
    int errorCode = 0;
    bool isDone = false;

protected:
    /// Error codes beside the HTTP statuses.
    static constexpr int CONNECTION_FAILED = 1;
    static constexpr int BAD_ANSWER = 2;

    WebClient(std::string url, std::string apiKey, std::chrono::milliseconds timeout);

    static FormField Field(std::string name, int value) { return {std::move(name), std::to_string(value)}; }
    static FormField TimestampField(std::chrono::system_clock::time_point moment);
    static FormField DataPart(std::string bytes);
    FormField KeyField() const { return {"apiKey", apiKey}; }

    /// Waits for the answer and sets the error state. Read that before waiting again: requests may overlap.
    Routine Post(const Form& form, std::string& body);
    void SetError(int code, std::string_view text);

private:
    std::string url;
    std::string apiKey;
};

}  // namespace vantorel
