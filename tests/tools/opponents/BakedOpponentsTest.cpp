/*
 * Reads the baked opponents' rounds back and holds them against the real courses and game data. A
 * round's start, end and timing are compared with the loaded course, its trophies and club with
 * the trophy road, and its pauses before shots with human pace. ExpectTrueRound reads the active
 * level, so the round's course must be started before it runs.
 */
#include <set>

#include "engine/scene/GameTime.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/HoleController.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Catalogue.h"
#include "game/match/GameController.h"
#include "opponents/Casting.h"
#include "support/BakedRounds.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using BakedOpponentsTest = GameTest;

// The first position falls on the move's own time and each later one two physics steps after the
// last, so 11 positions span 20 steps. The move needs at least one position, because the size is
// unsigned and 0 - 1 would wrap.
float EndOf(const MoveEvent& move) {
    return move.time + 2 * STEP_SECONDS * static_cast<float>(move.positions.size() - 1);
}

// Takes the first reward in road order whose content holds the course. The course must be in one
// of them, as the found reward is read straight away.
int TrophiesToOpen(const std::string& course) {
    const auto opens = [&course](const Reward& reward) {
        return std::ranges::count(reward.content, course, &Reward::Content::rewardID) > 0;
    };
    return std::ranges::find_if(Catalogue::I->trophyRoadRewards, opens)->unlockValue;
}

/// On the loaded course.
void ExpectTrueRound(const ReplayV1& round) {
    EXPECT_EQ(round.levelName, SceneController::I->activeLevelName);
    EXPECT_TRUE(round.frameSkipped);
    ASSERT_EQ(round.shots, std::ssize(round.shootEvents));
    EXPECT_GT(round.timeToHole, round.shootEvents.back().time);
    EXPECT_NEAR(EndOf(round.moveEvents.back()) - round.timeToHole, 0.5f, 0.06f);

    const Vec3 spawn = SceneController::I->CurrentLevel()->spawnPositions.at(round.spawnPositionIndex)->WorldPosition();
    EXPECT_LT(glm::distance(round.moveEvents.front().positions.front(), spawn), 1.5f);
    EXPECT_LT(glm::distance(round.moveEvents.back().positions.back(), HoleController::I->GetHolePosition()), 1.5f);
}

void ExpectFittingStanding(const ReplayV1& round) {
    const int opening = TrophiesToOpen(round.levelName);
    // A course that opens at 100 trophies allows 100 to 170; one that opens at 0 allows 0 to 20.
    EXPECT_THAT(round.trophies, AllOf(Ge(opening), Le(20 + opening * 3 / 2)));
    TemporaryStorage& storage = *TemporaryStorage::I;
    // The rank is taken at the opening trophies, not at the round's own, so the club and its level
    // must be within reach of the weakest player on the course. The storage keeps this value
    // afterwards.
    storage.Trophies = opening;
    const int ranksReached = storage.GetTrophyRoadRank(false);
    const Club& club = *storage.GetCustomization<Club>(Enums::Customization::Club, round.club);
    EXPECT_LE(club.rankToUnlock, ranksReached);
    EXPECT_NE(club.rarity, Enums::Rarity::Limited);
    EXPECT_THAT(round.clubLevel, AllOf(Ge(1), Le(ranksReached)));
}

/// Waiting for an obstacle to pass may take longer.
void ExpectHumanAiming(const std::vector<ReplayV1>& rounds) {
    int shots = 0;
    int human = 0;
    for (const ReplayV1& round : rounds) {
        for (const ShootEvent& shot : round.shootEvents) {
            // Finds the last idle event at or before the shot, which needs the events in time
            // order. With idles at 0, 7 and 15 seconds, a shot at 11 took 4 seconds; with none
            // before it, the time counts from 0.
            const auto later = std::ranges::upper_bound(round.idleEvents, shot.time, {}, &IdleEvent::time);
            const float seconds = shot.time - (later == round.idleEvents.begin() ? 0 : std::prev(later)->time);
            human += seconds >= 2 && seconds <= 6.1f ? 1 : 0;
            ++shots;
        }
    }
    EXPECT_GE(human, shots * 9 / 10);
}

TEST_F(BakedOpponentsTest, EveryCourseHasTrueRoundsOfEveryStrengthFromEverySpawn) {
    Start().RunFrames(1);
    ASSERT_FALSE(PoolCourses().empty());
    // Each start makes the catalogue anew.
    std::vector<std::pair<std::string, bool>> levels;
    levels.reserve(Catalogue::I->allLevels.size());
    for (const Level* level : Catalogue::I->allLevels) {
        levels.emplace_back(level->name, level->hasCourse);
    }
    std::erase_if(levels, [](const auto& level) { return level.first == "coins_level"; });
    for (const auto& [course, hasCourse] : levels) {
        SCOPED_TRACE(course);
        if (!hasCourse) {
            ADD_FAILURE() << "the level machine lists a course that has no file";
            continue;
        }
        Start().StartCourse(course);
        const std::vector<ReplayV1> rounds = BakedRounds(course);
        ASSERT_GE(rounds.size(), 40);
        std::set<int> spawns;
        std::set<int> shots;
        int emoting = 0;
        int powered = 0;
        for (const ReplayV1& round : rounds) {
            ExpectTrueRound(round);
            ExpectFittingStanding(round);
            spawns.insert(round.spawnPositionIndex);
            shots.insert(round.shots);
            emoting += round.emoteEvents.empty() ? 0 : 1;
            powered += std::ranges::any_of(round.powerupEvents, &PowerupEvent::onOffState) ? 1 : 0;
        }
        EXPECT_EQ(spawns.size(), 6);
        // Allows no gap between the best round and the limit: were the limit 8 and the best round
        // 3, the six counts from 3 to 8 would all have to occur.
        EXPECT_EQ(std::ssize(shots), GameController::MAX_SHOTS + 1 - *shots.begin());
        EXPECT_THAT(emoting, AllOf(Ge(1), Le(std::ssize(rounds) * 2 / 3)));
        EXPECT_THAT(powered, AllOf(Ge(1), Le(std::ssize(rounds) * 2 / 3)));
        ExpectHumanAiming(rounds);
    }
}

TEST_F(BakedOpponentsTest, SomeGoTheLongWayAndSomeTakeTheShortCut) {
    Start();
    const auto passesTheLog = [](const ReplayV1& round) {
        // One position in that corner is enough, and a round counts once however long it stays
        // there.
        return std::ranges::any_of(round.moveEvents, [](const MoveEvent& move) {
            return std::ranges::any_of(move.positions, [](Vec3 place) { return place.x < 3 && place.z > 15; });
        });
    };
    EXPECT_THAT(std::ranges::count_if(BakedRounds("forest_e4"), passesTheLog), AllOf(Ge(8), Le(34)));
}

TEST_F(BakedOpponentsTest, ARowSaysWhatItsBodyHolds) {
    Start();
    const auto rows = OpenBakedRounds().Run(
        "SELECT levelName, spawnPosition, shots, club, dataVersion, trophies, playerName, data FROM replays2 LIMIT 42");
    ASSERT_FALSE(rows.empty());
    for (const Database::Row& row : rows) {
        const ReplayV1 body = ReplayCodec::FromCompressedText(std::get<std::string>(row.back()));
        // The last column is compared with itself, so the check bears on the seven before it,
        // whose order must follow the SELECT.
        EXPECT_EQ(row, (Database::Row{body.levelName, body.spawnPositionIndex, body.shots, body.club, "ReplayV1",
                                      body.trophies, body.playerName, row.back()}));
    }
}

TEST_F(BakedOpponentsTest, EachShotOfATutorialRoundIsOneMove) {
    Start().StartCourse("forest_e1");
    for (int spawn = 0; const int shots : {5, 4, 3, 4, 3}) {
        const std::string name = fmt::format("tutorial_{}", spawn);
        SCOPED_TRACE(name);
        const ReplayV1 round = ReplayCodec::FromFile(name, Content::I->Read("TutorialReplays/" + name + ".bytes"));
        ExpectTrueRound(round);
        // The number steps on only here, after the name was built from it: tutorial_2 must start
        // from spawn 2 and take 3 shots.
        EXPECT_EQ(round.spawnPositionIndex, spawn++);
        EXPECT_EQ(round.shots, shots);
        EXPECT_EQ(std::ssize(round.moveEvents), shots);
        EXPECT_FALSE(Casting::MeetsAWall(round.moveEvents.front()));
        EXPECT_NEAR(round.moveEvents.back().time, round.shootEvents.back().time, 3 * STEP_SECONDS);
    }
}

}  // namespace
}  // namespace vantorel
