#pragma once

#include "game/match/sources/ReplaysProvider.h"
#include "game/match/sources/WebClient.h"

namespace vantorel {

struct ReplayParameters;

/// Fetches opponents from the replay server of the current environment, and sends it the player's rounds.
class ReplayCloudClient final : public WebClient, public ReplaysProvider {
public:
    /// To try out the retries, the first `failTimes` downloads can be made to fail after `failDuration` seconds.
    explicit ReplayCloudClient(int failTimes = 0, int failDuration = 2);

    Routine DownloadReplaysForLevel(std::string levelName, ShotTargets opponentShots, int playerSpawnPosition,
                                    int trophies, OnLoaded onReplaysLoaded, OnFailed onNoReplaysFound) override;

    /// Asks for these very recordings.
    Routine DownloadReplaysForLevel(std::vector<std::string> replayNames, OnLoaded onReplaysLoaded,
                                    OnFailed onNoReplaysFound);

    /// Reads its arguments at once. The error state tells how it went.
    Routine UploadFile(const std::string& fileName, const ReplayV1& replay, const ReplayParameters& parameters);

private:
    Routine Download(Form form, OnLoaded onReplaysLoaded, OnFailed onNoReplaysFound);
    Routine Decode(std::string body, ReplayList& replays);
    Routine Upload(Form form);

    int failTimes;
    int currentFails = 0;
    int failDuration;
};

}  // namespace vantorel
