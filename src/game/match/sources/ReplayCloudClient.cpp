/*
 * Builds the forms for the replay server, posts them through WebClient and turns the answers into
 * opponents. Both kinds of download end in Download, which waits for Post, lets Decode parse the
 * body on another thread and then makes one of the two calls. Whether the list of replays was
 * filled decides which. Uploads share Post but read the answer differently: there, silence means
 * success. All requests of one client share its error state, so it is read right after a wait.
 */
#include "game/match/sources/ReplayCloudClient.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/platform/Settings.h"
#include "game/match/replay/ReplayCodec.h"
#include "game/match/replay/ReplayParameters.h"
#include "game/startup/DevelopOptions.h"

namespace vantorel {
namespace {

/// One entry of the server's reply.
struct ReplayDTO {
    std::string oppIndex;
    std::string replay;
};

std::string ServerSetting(std::string_view production, std::string_view test) {
    return Settings::I->GetString(DevelopOptions::I->ReplaysEnv == DevelopOptions::Environments::Devel ? test
                                                                                                       : production);
}

/// Throws at a reply that cannot be played.
ReplayList DecodeReply(const std::string& body) {
    // Without exceptions, malformed text gives a discarded value, which is no array. It so ends in
    // the same ReplayError as a list that is too short.
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_array() || reply.size() < ReplaysProvider::OPPONENT_COUNT) {
        throw ReplayError("expected a list of five replays");
    }
    std::vector<ReplayDTO> entries;
    for (const auto& entry : reply) {
        // Every entry needs both fields as strings, even one that is cut off below: at() and get()
        // throw otherwise.
        entries.push_back({entry.at("oppIndex").get<std::string>(), entry.at("replay").get<std::string>()});
    }
    // The indexes are compared as text, which matches their numeric order as long as they have one
    // digit. Equal ones keep the server's order. Of the entries "5", "3", "0", "1", "4", "2",
    // those from "0" to "4" remain.
    std::ranges::stable_sort(entries, {}, &ReplayDTO::oppIndex);
    entries.resize(ReplaysProvider::OPPONENT_COUNT);

    ReplayList replays;
    for (const ReplayDTO& entry : entries) {
        replays.push_back(DecodeOpponent(entry.replay));
    }
    return replays;
}

}  // namespace

// Address and key are read once, here, and both follow the same environment. A client keeps them
// even if the environment changes later.
ReplayCloudClient::ReplayCloudClient(int failTimes, int failDuration)
    : WebClient(ServerSetting("replaysUrl", "replaysTestUrl"), ServerSetting("replaysKey", "replaysTestKey"),
                DEFAULT_TIMEOUT),
      failTimes(failTimes),
      failDuration(failDuration) {}

Routine ReplayCloudClient::DownloadReplaysForLevel(std::string levelName, ShotTargets opponentShots,
                                                   int playerSpawnPosition, int trophies, OnLoaded onReplaysLoaded,
                                                   OnFailed onNoReplaysFound) {
    Log::Info("Download replays for : {} , trophies: {}", levelName, trophies);
    // The count is never reset: with failTimes at 2, two downloads made one after the other fail
    // and the third goes to the server. The default of 0 skips this branch.
    if (currentFails < failTimes) {
        co_await Seconds(static_cast<float>(failDuration));
        ++currentFails;
        Log::Info("No replays found");
        onNoReplaysFound();
        co_return;
    }
    Form form{KeyField(), Field("getReplaysForLevel", 1), {"levelName", levelName}, Field("trophies", trophies)};
    for (int index = 0; index < OPPONENT_COUNT; ++index) {
        form.push_back(Field(fmt::format("shots{}", index + 1), opponentShots[index]));
    }
    // Sends the spawn positions that are left for the opponents, numbered without a gap. For a
    // player at 2, spawnPos1 to spawnPos5 are 0, 1, 3, 4, 5. The player's position must lie from 0
    // to 5, or six fields are sent.
    for (int spawn = 0, counter = 0; spawn < SPAWN_COUNT; ++spawn) {
        if (spawn != playerSpawnPosition) {
            form.push_back(Field(fmt::format("spawnPos{}", ++counter), spawn));
        }
    }
    Routine download = Download(std::move(form), std::move(onReplaysLoaded), std::move(onNoReplaysFound));
    co_await download;
}

Routine ReplayCloudClient::DownloadReplaysForLevel(std::vector<std::string> replayNames, OnLoaded onReplaysLoaded,
                                                   OnFailed onNoReplaysFound) {
    // Missing names are sent as empty ones and surplus names are dropped.
    replayNames.resize(OPPONENT_COUNT);
    Form form;
    for (const std::string& name : replayNames) {
        // The number comes from the size of the form, so the names have to go in before any other
        // field: the first is filename1.
        form.push_back({fmt::format("filename{}", form.size() + 1), name});
    }
    form.push_back(KeyField());
    form.push_back(Field("getReplaysByFiles", 1));
    return Download(std::move(form), std::move(onReplaysLoaded), std::move(onNoReplaysFound));
}

Routine ReplayCloudClient::UploadFile(const std::string& fileName, const ReplayV1& replay,
                                      const ReplayParameters& parameters) {
    // This method is no coroutine itself, so the references are needed only during the call. The
    // form that Upload takes by value carries everything over its wait.
    return Upload({KeyField(),
                   {"putFile", fileName},
                   TimestampField(Clock::I->Now()),
                   {"levelName", parameters.levelName},
                   Field("shots", parameters.shots),
                   Field("spawnPosition", parameters.spawnPosition),
                   Field("club", parameters.club),
                   {"dataVersion", parameters.dataType},
                   Field("trophies", parameters.trophies),
                   {"playerName", parameters.playerName},
                   DataPart(ReplayCodec::ToUpload(replay))});
}

Routine ReplayCloudClient::Download(Form form, OnLoaded onReplaysLoaded, OnFailed onNoReplaysFound) {
    std::string body;
    ReplayList replays;
    co_await Post(form, body);
    // An empty body is no error, but it skips the decoding, leaves the list empty and so ends in
    // onNoReplaysFound.
    if (!isError() && !body.empty()) {
        Routine decoding = Decode(std::move(body), replays);
        co_await decoding;
    }
    if (!replays.empty()) {
        onReplaysLoaded(std::move(replays));
        co_return;
    }
    if (isError()) {
        Log::Error("{}", error);
    } else {
        Log::Info("No replays found");
    }
    onNoReplaysFound();
}

Routine ReplayCloudClient::Decode(std::string body, ReplayList& replays) {
    // The task reads the body in this routine's frame, which stays alive because the routine waits
    // for the task. The error state is touched only after that wait, not by the task.
    BackgroundTask<ReplayList> task([&body] { return DecodeReply(body); });
    co_await Until([&task] { return task.IsDone(); });
    try {
        replays = task.Take();
        // Another request may have set the shared state during the wait, so a good answer clears
        // it again.
        SetError(0, "");
    } catch (const std::exception& failure) {
        SetError(BAD_ANSWER, fmt::format("The replay server's answer is of no use: {}", failure.what()));
    }
}

Routine ReplayCloudClient::Upload(Form form) {
    std::string body;
    co_await Post(form, body);
    // The server sends text only if it refuses the upload, so any body counts as an error here.
    if (!isError() && !body.empty()) {
        SetError(BAD_ANSWER, "Server error: " + body);
    }
}

}  // namespace vantorel
