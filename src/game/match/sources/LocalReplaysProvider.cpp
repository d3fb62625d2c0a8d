/*
 * Finds five opponents for a level in the local database and hands them to the caller as decoded
 * replays. The work takes two queries: the first reads only ids and shots, from which PickIds
 * draws one row per target, and the second fetches the bodies of the drawn rows. FetchReplaysData
 * runs the whole chain and turns exceptions into text in the Outcome, so that it can run off the
 * main thread. The routines build the Request before that and pass the Outcome to Report
 * afterwards, which decides between success and failure.
 */
#include "game/match/sources/LocalReplaysProvider.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/platform/Database.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Content.h"
#include "game/match/replay/ReplayCodec.h"
#include "game/match/sources/BotWardrobe.h"

namespace vantorel {
namespace {

constexpr char SELECT_CANDIDATES[] = "SELECT id, shots FROM replays2 WHERE levelName = ?";
// One placeholder per opponent: PickIds yields an id for each entry of ShotTargets, so this list
// has to change together with OPPONENT_COUNT.
constexpr char SELECT_BODIES[] = "SELECT data, id FROM replays2 WHERE id IN (?, ?, ?, ?, ?)";

/// No answer comes sooner, so that opponents seem to be looked for.
constexpr float SEARCH_SECONDS = 0.5f;

struct RowIdAndShots {
    std::int64_t id;
    std::int64_t shots;
};

/// All that one request needs, so that it can run on another thread.
struct Request {
    std::filesystem::path database;
    std::string levelName;
    ReplaysProvider::ShotTargets targets;
    BotWardrobe wardrobe = BotWardrobe::Collect();
    RandomStream random{Random::I->Next()};
};

/// Also holds what is to be logged, which only the main thread may do.
struct Outcome {
    // Stays empty until the first query has succeeded, which tells a level without rounds (0) from
    // a query that failed.
    std::optional<std::size_t> rowCount;
    ReplayList replays;
    std::string failure;
};

template <class T>
const T& ColumnOf(const Database::Row& row, std::size_t column) {
    const T* value = std::get_if<T>(&row.at(column));
    if (!value) {
        throw ReplayError("a row holds a value of the wrong type");
    }
    return *value;
}

/// Takes out a row with the target's shots, else one that is off by one, else any.
std::int64_t GetRandomReplay(std::vector<RowIdAndShots>& candidates, int target, RandomStream& random) {
    if (candidates.empty()) {
        throw ReplayError("there are too few rounds");
    }
    // The minimum below is the first of equally good rows, so the shuffle is what makes the choice
    // among them random. With target 4 and shuffled shots 6, 5, 3, the misses are 2, 1, 1 and the
    // row with 5 is taken.
    random.Shuffle(candidates);
    const auto miss = [target](const RowIdAndShots& row) {
        return row.shots == target ? 0 : row.shots == target - 1 || row.shots == target + 1 ? 1 : 2;
    };
    const std::int64_t id = std::ranges::min(candidates, {}, miss).id;
    // A drawn round leaves the candidates, so no id is drawn twice for one request. A level with
    // fewer than five different ids therefore ends in the exception above.
    std::erase_if(candidates, [id](const RowIdAndShots& row) { return row.id == id; });
    return id;
}

Database::Row PickIds(const std::vector<Database::Row>& rows, Request& request) {
    std::vector<RowIdAndShots> candidates;
    candidates.reserve(rows.size());
    for (const Database::Row& row : rows) {
        candidates.push_back({ColumnOf<std::int64_t>(row, 0), ColumnOf<std::int64_t>(row, 1)});
    }
    Database::Row ids;
    // Earlier targets choose first. If two targets are 3 and only one round has 3 shots, the
    // second target gets a round of 2 or 4, or failing that any other.
    for (const int target : request.targets) {
        ids.emplace_back(GetRandomReplay(candidates, target, request.random));
    }
    return ids;
}

ReplayList ReadReplays(Database& database, const Database::Row& ids) {
    const std::vector<Database::Row> rows = database.Run(SELECT_BODIES, ids);
    ReplayList replays;
    for (const Database::Value& id : ids) {
        // SQL promises no order for an IN list, so each id is looked up again to keep the replays
        // in the order of the targets. The id is the last column of SELECT_BODIES.
        const auto found = std::ranges::find(rows, id, [](const Database::Row& row) { return row.back(); });
        const std::string& body = ColumnOf<std::string>(found == rows.end() ? rows.at(0) : *found, 0);
        replays.push_back(DecodeOpponent(body));
    }
    return replays;
}

Outcome FetchReplaysData(Request& request) {
    Outcome outcome;
    try {
        Database database(request.database, Database::Access::ReadOnly);
        const std::vector<Database::Row> rows = database.Run(SELECT_CANDIDATES, {request.levelName});
        // Stored before the picking, so that the log shows the count even if there turn out to be
        // too few rounds.
        outcome.rowCount = rows.size();
        outcome.replays = ReadReplays(database, PickIds(rows, request));
        request.wardrobe.SetReplaysNamesAndCosmetics(outcome.replays, request.random);
    } catch (const std::exception& failure) {
        outcome.failure = failure.what();
    }
    return outcome;
}

/// True when the replays are there.
bool Report(const Request& request, const Outcome& outcome) {
    Log::Info("Select statement : {}", SELECT_CANDIDATES);
    if (outcome.rowCount) {
        Log::Info("Rows affected : {}", *outcome.rowCount);
    }
    if (outcome.replays.empty()) {
        Log::Error("{}: no opponents for {}: {}", request.database.filename().string(), request.levelName,
                   outcome.failure);
    }
    return !outcome.replays.empty();
}

}  // namespace

REGISTER_COMPONENT(LocalReplaysProvider);

Routine LocalReplaysProvider::DownloadReplaysForLevel(std::string levelName, ShotTargets opponentShots, int, int,
                                                      OnLoaded onReplaysLoaded, OnFailed onNoReplaysFound) {
    Request request{database, levelName, opponentShots};
    // The task works on the request by reference. Both live in the routine's frame, and the
    // request is declared first so that it is destroyed last.
    BackgroundTask<Outcome> task([&request] { return FetchReplaysData(request); });
    // The fetch runs during this wait, so the two waits don't add up: a fetch of 0.2 seconds is
    // answered after about 0.5, one of 0.8 after about 0.8.
    co_await RealSeconds(SEARCH_SECONDS);
    co_await Until([&task] { return task.IsDone(); });
    const Outcome outcome = task.Take();
    if (Report(request, outcome)) {
        onReplaysLoaded(outcome.replays);
    } else {
        onNoReplaysFound();
    }
}

Routine LocalReplaysProvider::DownloadReplaysForLevelOld(std::string levelName, ShotTargets opponentShots, int, int,
                                                         OnLoaded onReplaysLoaded, OnFailed) {
    Request request{database, levelName, opponentShots};
    // Blocks until the fetch is over, and the wait below comes on top of it: 0.2 seconds of work
    // are answered after about 0.7.
    const Outcome outcome = FetchReplaysData(request);
    if (Report(request, outcome)) {
        co_await Seconds(SEARCH_SECONDS);
        onReplaysLoaded(outcome.replays);
    }
}

void LocalReplaysProvider::Create() {
    // Each request copies this path, so it has to be set before the first download.
    database = Content::I->PathOf(DATABASE_ADDRESS);
}

}  // namespace vantorel
