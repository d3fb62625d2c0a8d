/*
 * Lists the courses for matches and reads a course's stored replays, decoded, from a database
 * among the game's content. Each request for rounds opens that database again, read-only, and
 * decodes every row it finds, so keep the result if it is needed repeatedly.
 */
#pragma once

#include "engine/platform/Database.h"
#include "engine/scene/Content.h"
#include "game/course/round/SceneController.h"
#include "game/match/replay/ReplayCodec.h"
#include "game/match/sources/LocalReplaysProvider.h"

namespace vantorel {

/// The courses that a match can be played on.
inline std::vector<std::string> PoolCourses() {
    std::vector<std::string> courses = SceneController::ListGameLevels();
    std::erase(courses, "coins_level");
    return courses;
}

inline Database OpenBakedRounds() {
    return {Content::I->PathOf(LocalReplaysProvider::DATABASE_ADDRESS), Database::Access::ReadOnly};
}

// A course without rows gives an empty vector.
inline std::vector<ReplayV1> BakedRounds(const std::string& course) {
    std::vector<ReplayV1> rounds;
    for (const Database::Row& row : OpenBakedRounds().Run("SELECT data FROM replays2 WHERE levelName = ?", {course})) {
        rounds.push_back(ReplayCodec::FromCompressedText(std::get<std::string>(row.front())));
    }
    return rounds;
}

}  // namespace vantorel
