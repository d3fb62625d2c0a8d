/*
 * Offers searches for replay names by tour, level, score or trophy range, along with uploading a
 * replay and flagging a bad one. Each request returns a Routine that uses this object while it
 * runs, so the client has to live until the routine is done. Search results arrive through
 * callbacks, not through the Routine.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "game/match/sources/ReplayParams.h"
#include "game/match/sources/WebClient.h"

namespace vantorel {

/// The client of the older replay server, which deals in named files.
class LegacyReplayCloud final : public WebClient {
public:
    using OnNames = std::function<void(std::vector<std::string>)>;
    using OnError = std::function<void()>;

    LegacyReplayCloud(std::string url, std::string apiKey, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT)
        : WebClient(std::move(url), std::move(apiKey), timeout) {}

    // Either call may be empty.
    Routine GetFilenames(int tourNum, OnNames onComplete, OnError onError);
    Routine GetFilenames(int tourNum, int score, OnNames onComplete, OnError onError);
    // Searches by level and trophies, each trophy count with its deviation, then by score and
    // player. No tour is sent.
    Routine GetFilenames(const ReplayParams& replayParams, OnNames onComplete, OnError onError);
    Routine GetFilenamesLevel(int levelNum, int score, OnNames onComplete, OnError onError);
    Routine GetOfflineFilenames(const ReplayParams& replayParams, OnNames onComplete, OnError onError);

    /// A file that cannot be read is not sent.
    Routine UploadFile(std::filesystem::path filePath, ReplayParams replayParams);
    // For bytes already loaded; the caller supplies the time stamp that the other overload takes
    // from the file.
    Routine UploadFile(std::string bytes, const std::filesystem::path& filePath, const ReplayParams& replayParams,
                       const std::string& user, std::chrono::system_clock::time_point fileTimestamp);
    Routine FlagBadReplay(const std::string& replayName);

private:
    Form RangeQuery(std::string command, const ReplayParams& replayParams) const;
    Routine Query(Form form, OnNames onComplete, OnError onError);
    Routine Send(Form form);
};

}  // namespace vantorel
