/*
 * Turns searches, uploads and bad-replay flags into form posts to the replay server. Each form
 * starts with the key field, followed by a field whose name is the command and whose value, where
 * there is one, is the command's argument. Searches go through Query, which hands the split reply
 * to a callback; the other requests go through Send, which only logs a failure. Both read the
 * outcome from the client's error state once Post has finished.
 */
#include "game/match/sources/LegacyReplayCloud.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"

namespace vantorel {
namespace {

constexpr std::string_view NAME_SEPARATOR = "<br>";

std::vector<std::string> SplitNames(std::string_view body) {
    std::vector<std::string> names;
    for (std::size_t start = 0; start < body.size();) {
        // The last name has no separator after it, so a failed find is cut down to the end of the
        // body.
        const std::size_t end = std::min(body.find(NAME_SEPARATOR, start), body.size());
        // Empty pieces are dropped: "a<br><br>b" gives a and b, and an empty body gives no names.
        if (end > start) {
            names.emplace_back(body.substr(start, end - start));
        }
        start = end + NAME_SEPARATOR.size();
    }
    return names;
}

void LogFailure() {
    const std::chrono::local_days yearOne{std::chrono::year{1} / 1 / 1};
    // The number logged is the local time since 1 January of year 1, in ticks of the difference's
    // duration type. The cause of the failure is not part of the line.
    Log::Info("_NET_ There was an error! - {}", (ToLocal(Clock::I->Now()) - yearOne).count());
}

}  // namespace

Routine LegacyReplayCloud::GetFilenames(int tourNum, OnNames onComplete, OnError onError) {
    return Query({KeyField(), {"findFilesByTour"}, Field("tour", tourNum)}, std::move(onComplete), std::move(onError));
}

Routine LegacyReplayCloud::GetFilenames(int tourNum, int score, OnNames onComplete, OnError onError) {
    return Query({KeyField(), {"findFilesByTourAndScore"}, Field("tour", tourNum), Field("score", score)},
                 std::move(onComplete), std::move(onError));
}

Routine LegacyReplayCloud::GetFilenames(const ReplayParams& replayParams, OnNames onComplete, OnError onError) {
    // The form is complete before Query starts, so replayParams need not outlive this call, even
    // though the request runs on. The same holds for the other searches.
    Form form = RangeQuery("findFilesNoTour", replayParams);
    form.push_back(Field("score", replayParams.replayScore));
    form.push_back(Field("scoreDeviation", replayParams.scoreDeviation));
    form.push_back({"playerId", replayParams.playerId});
    return Query(std::move(form), std::move(onComplete), std::move(onError));
}

Routine LegacyReplayCloud::GetFilenamesLevel(int levelNum, int score, OnNames onComplete, OnError onError) {
    return Query({KeyField(), {"findFilesByLevelAndScore"}, Field("level", levelNum), Field("score", score)},
                 std::move(onComplete), std::move(onError));
}

Routine LegacyReplayCloud::GetOfflineFilenames(const ReplayParams& replayParams, OnNames onComplete, OnError onError) {
    // Unlike the search above, this one sends neither the score with its deviation nor the
    // player's id.
    return Query(RangeQuery("findOfflineFiles", replayParams), std::move(onComplete), std::move(onError));
}

// This overload is itself a coroutine, so it takes its parameters by value: they must survive
// until the upload ends.
Routine LegacyReplayCloud::UploadFile(std::filesystem::path filePath, ReplayParams replayParams) {
    std::error_code failure;
    // With an error code passed in, a missing file is reported through failure instead of an
    // exception.
    const auto written = std::filesystem::last_write_time(filePath, failure);
    const std::optional<std::string> bytes = ReadFile(filePath);
    if (failure || !bytes) {
        SetError(0, "Cannot read " + filePath.string());
        Log::Error("{}", error);
        // No request is made on this path, so the error and the finished state are set here by
        // hand.
        isDone = true;
        co_return;
    }
    // The file clock may count from another epoch than the system clock, hence the conversion. The
    // local keeps the routine alive while it is awaited.
    Routine upload = UploadFile(*bytes, filePath, replayParams, "", std::chrono::file_clock::to_sys(written));
    co_await upload;
}

// Sends bytes that are already in memory. The path goes along only as text, as the value of the
// command field, and the file itself is not opened.
Routine LegacyReplayCloud::UploadFile(std::string bytes, const std::filesystem::path& filePath,
                                      const ReplayParams& replayParams, const std::string& user,
                                      std::chrono::system_clock::time_point fileTimestamp) {
    return Send({KeyField(),
                 {"putReplayFile", filePath.string()},
                 TimestampField(fileTimestamp),
                 {"user", user},
                 Field("tour", replayParams.tour),
                 Field("level", replayParams.levelId),
                 Field("currTrop", replayParams.currentTrophies),
                 Field("maxTrop", replayParams.maxTrophies),
                 Field("tournament", replayParams.isTournament),
                 Field("score", replayParams.replayScore),
                 {"playerId", replayParams.playerId},
                 DataPart(std::move(bytes))});
}

Routine LegacyReplayCloud::FlagBadReplay(const std::string& replayName) {
    return Send({KeyField(), {"flagBadReplay", replayName}, {"user"}});
}

// The part shared by both range searches: the level, the tournament flag, and current and highest
// trophies, each with its deviation. Callers append what else they need.
Form LegacyReplayCloud::RangeQuery(std::string command, const ReplayParams& replayParams) const {
    return {KeyField(),
            {std::move(command)},
            Field("level", replayParams.levelId),
            Field("currTrop", replayParams.currentTrophies),
            Field("currDeviation", replayParams.currentTrophiesDeviation),
            Field("maxTrop", replayParams.maxTrophies),
            Field("maxDeviation", replayParams.maxTrophiesDeviation),
            Field("tournament", replayParams.isTournament)};
}

// Calls at most one of the two callbacks, after the request has ended. The form and callbacks are
// held by value in the coroutine, but the client is not, so it must outlive the routine.
Routine LegacyReplayCloud::Query(Form form, OnNames onComplete, OnError onError) {
    std::string body;
    co_await Post(form, body);
    if (isError()) {
        if (onError) {
            onError();
        }
    } else if (onComplete) {
        // A successful reply without names still arrives here, as an empty list.
        onComplete(SplitNames(body));
    }
}

// Callers get no callback, so a failure shows only in the client's error state and the log.
Routine LegacyReplayCloud::Send(Form form) {
    std::string body;
    co_await Post(form, body);
    if (isError()) {
        LogFailure();
    }
}

}  // namespace vantorel
