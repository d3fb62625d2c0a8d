/*
 * Keeps the player's last few shot counts for each course and last few final places, and averages
 * both. Create loads the two histories, and the methods that add to or reset them write both back
 * at once through Save, which also logs the averages. With nothing to average, the getters fall
 * back on fixed values, and a player with few trophies gets a place average weighted towards last.
 */
#include "game/match/MatchmakingStats.h"

#include <numeric>

#include "engine/scene/ComponentType.h"
#include "game/data/Constants.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/GameController.h"
#include "game/match/SavedRecord.h"
#include "game/match/ShotTargets.h"

namespace vantorel {
namespace {

using History = MatchmakingStats::History;
using Json = nlohmann::json;

constexpr int FIRST_PLACE = 1;
constexpr int LAST_PLACE = 6;
constexpr int BEGINNER_TROPHIES = 150;
constexpr float UNLISTED_COURSE_SHOTS = 3;

const std::map<std::string_view, float> DEFAULT_SHOTS = {
    {"forest_e1", 2},    {"forest_e2", 2},   {"forest_e3", 2},   {"forest_e4", 4},    {"forest_e5", 4},
    {"forest_e6", 2},    {"forest_n1", 4},   {"forest_n2", 4},   {"forest_h1", 7},    {"forest_h2", 6},
    {"desert_e1", 3.5f}, {"desert_e2", 4},   {"desert_n1", 4},   {"desert_n2", 4.5f}, {"desert_h1", 6.5f},
    {"desert_h2", 7},    {"storm_e1", 4},    {"storm_e2", 3.5f}, {"storm_n1", 4.5f},  {"storm_n2", 5},
    {"storm_h1", 6.5f},  {"storm_h2", 6.5f}, {"river_n1", 4.5f}, {"river_n2", 4},     {"lava_n1", 4.5f},
    {"lava_n2", 5},      {"lava_h1", 4.5f},  {"lava_h2", 6.5f},
};

// A sixth entry pushes out the oldest, so a history that starts within five stays within five.
void Append(History& history, int entry) {
    history.push_back(entry);
    if (history.size() > MatchmakingStats::HISTORY_LENTHG) {
        history.pop_front();
    }
}

// Must not be given an empty history, since 0 / 0 as floats is NaN; the callers rule that out
// first. The whole sum is divided as a float, so 3 and 4 give 3.5.
float Mean(const History& history) {
    return static_cast<float>(std::reduce(history.begin(), history.end())) / static_cast<float>(history.size());
}

// One entry that is not an integer within the bounds throws and so rejects the whole list, as does
// a value that is not an array. Entries go through Append, so a longer list keeps its last five.
History ReadHistory(const Json& json, int lowest, int highest) {
    History history;
    for (const Json& entry : json.get_ref<const Json::array_t&>()) {
        if (!entry.is_number_integer() || entry < lowest || entry > highest) {
            throw std::out_of_range("history");
        }
        Append(history, entry.get<int>());
    }
    return history;
}

History ReadPlaces(const Json& json) {
    return ReadHistory(json, FIRST_PLACE, LAST_PLACE);
}

std::map<std::string, History> ReadRounds(const Json& json) {
    std::map<std::string, History> rounds;
    for (const auto& [name, history] : json.get_ref<const Json::object_t&>()) {
        rounds[name] = ReadHistory(history, 0, GameController::MAX_SHOTS);
    }
    return rounds;
}

std::string Listed(const History& history) {
    return history.empty() ? "" : fmt::format("{}, ", fmt::join(history, ", "));
}

}  // namespace

REGISTER_COMPONENT(MatchmakingStats);

float MatchmakingStats::GetDefaultShots(std::string_view levelName) {
    const auto found = DEFAULT_SHOTS.find(levelName);
    return found == DEFAULT_SHOTS.end() ? UNLISTED_COURSE_SHOTS : found->second;
}

void MatchmakingStats::SaveRoundScore(const std::string& levelName, int shots) {
    // A course played for the first time gets an empty history here.
    Append(roundsStats[levelName], shots);
    Save();
}

void MatchmakingStats::SavePlayerPosition(int playerPosition) {
    // The index becomes a place, so the winner's 0 is stored as 1. It has to lie between 0 and 5,
    // because ReadPlaces throws on a stored place outside 1 to 6.
    Append(matchResults, playerPosition + 1);
    Save();
}

void MatchmakingStats::ResetPlayerPositionsToLast() {
    matchResults.assign(HISTORY_LENTHG, LAST_PLACE);
    Save();
}

float MatchmakingStats::GetPositionAverage() const {
    // Both Mean and back() below need at least one result.
    if (matchResults.empty()) {
        return MIDDLE_PLACE;
    }
    if (TemporaryStorage::I->Trophies >= BEGINNER_TROPHIES) {
        return Mean(matchResults);
    }
    Log::Info("Under 150 trophies boost");
    // Only the latest result counts and the other four are taken as last: a win gives (4 * 6 + 1)
    // / 5 = 5, a third place 5.4.
    History asIfLost(HISTORY_LENTHG, LAST_PLACE);
    asIfLost.back() = matchResults.back();
    return Mean(asIfLost);
}

float MatchmakingStats::GetRoundAverage(const std::string& levelName) const {
    const auto found = roundsStats.find(levelName);
    return found == roundsStats.end() || found->second.empty() ? GetDefaultShots(levelName) : Mean(found->second);
}

void MatchmakingStats::Create() {
    I = this;
    // If LoadRecord yields nothing, the history already in memory stays.
    roundsStats = LoadRecord(Constants::SAVE_ROUNDS_STATS, ReadRounds).value_or(roundsStats);
    matchResults = LoadRecord(Constants::SAVE_MATCH_RESULTS, ReadPlaces).value_or(matchResults);
    Save();
}

// The log asks for the averages, and GetPositionAverage reads TemporaryStorage once there is a
// result, so that must exist before Create loads one.
void MatchmakingStats::Save() const {
    SaveFile::I->SetRecord(Constants::SAVE_ROUNDS_STATS, Json(roundsStats).dump());
    SaveFile::I->SetRecord(Constants::SAVE_MATCH_RESULTS, Json(matchResults).dump());
    Log::Info("PLAYER STATS");
    for (const auto& [name, history] : roundsStats) {
        Log::Info("    {} : {} avg: {}", name, Listed(history), GetRoundAverage(name));
    }
    Log::Info("    Positions: {} avg: {}", Listed(matchResults), GetPositionAverage());
}

}  // namespace vantorel
