#include "opponents/Casting.h"

#include <set>

#include <fmt/format.h>

#include "game/match/MatchController.h"

namespace vantorel::Casting {
namespace {

constexpr int MAX_SHOTS = GameController::MAX_SHOTS;
constexpr int ROUNDS = 7 * MatchController::SPAWN_COUNT;
constexpr int MOST_TAKES = 2 * ROUNDS;

/// The first rounds are played flat out, once from each spawn, and then more try to beat the best: it takes luck with
/// the obstacles and the bounces, and a player who has that luck is still to meet an equal. A try is given up once it
/// can no longer beat the best, so a short best is tried often.
constexpr float FLAT_OUT_LEVEL = 1;

/// In shots, counting one more for each try's flyover.
constexpr int HUNT_FOR_THE_BEST = 90;

/// How often each number of shots is wanted, from the best on. Matchmaking mostly asks for a few shots more.
constexpr std::array<float, MAX_SHOTS> WEIGHTS{3, 6, 7, 7, 6, 5, 4, 3, 3, 3};

constexpr float LEVEL_LOST_PER_SHOT = 0.2f;
constexpr float LOWEST_LEVEL = 0.2f;

/// Ideas are most of the bake's time, and a round that is not meant to be the best needs few.
constexpr int MOST_PACED_IDEAS = 23;

/// Of the rounds that have shots to spare.
constexpr float SAFE_WAY_SHARE = 0.65f;

/// Degrees between two samples' headings, more than a rolling ball turns unless it meets a wall.
constexpr float BOUNCE_DEGREES = 25;

/// Units between samples, below which a resting ball's heading means nothing.
constexpr float LEAST_STEP = 0.02f;

constexpr float TUTORIAL_LEVEL = 0.5f;
constexpr float TUTORIAL_MOST_AIM_SECONDS = 3.5f;

int CountOf(const std::vector<ReplayV1>& rounds, int shots) {
    return static_cast<int>(std::ranges::count(rounds, shots, &ReplayV1::shots));
}

int BestOf(const std::vector<ReplayV1>& rounds) {
    return std::ranges::min_element(rounds, {}, &ReplayV1::shots)->shots;
}

/// The number of shots that is furthest from its share. The best may have been luck, so it is not asked for again.
int MostWanted(const std::vector<ReplayV1>& rounds) {
    const int best = BestOf(rounds);
    const auto supply = [&](int shots) { return static_cast<float>(CountOf(rounds, shots)) / WEIGHTS[shots - best]; };
    int wanted = MAX_SHOTS;
    for (int shots = MAX_SHOTS - 1; shots > best; --shots) {
        wanted = supply(shots) < supply(wanted) ? shots : wanted;
    }
    return wanted;
}

Skill PacedSkill(const std::vector<ReplayV1>& rounds, RandomStream& random) {
    const int shots = MostWanted(rounds);
    const auto spare = static_cast<float>(shots - BestOf(rounds));
    Skill skill = Skill::OfLevel(std::max(LOWEST_LEVEL, 1 - LEVEL_LOST_PER_SHOT * spare));
    skill.ideas = std::min(skill.ideas, MOST_PACED_IDEAS);
    skill.shunsBranches = spare > 1 && random.Float(0, 1) < SAFE_WAY_SHARE;
    skill.plannedShots = shots;
    return skill;
}

}  // namespace

bool MeetsAWall(const MoveEvent& move) {
    std::optional<Vec3> heading;
    for (std::size_t index = 1; index < move.positions.size(); ++index) {
        const Vec3 step = Flat(move.positions[index] - move.positions[index - 1]);
        if (glm::length(step) < LEAST_STEP) {
            continue;
        }
        if (heading && Angle(*heading, step) > BOUNCE_DEGREES) {
            return true;
        }
        heading = step;
    }
    return false;
}

std::vector<ReplayV1> CourseRounds(Studio& studio) {
    std::vector<ReplayV1> rounds;
    int takes = 0;
    const auto play = [&](int spawn, const Skill& skill, int mostShots) {
        ++takes;
        const Take take{.spawn = spawn % MatchController::SPAWN_COUNT,
                        .skill = skill,
                        .standing = Standing::OfCourse(studio.course, studio.random),
                        .mostShots = mostShots};
        if (std::optional<ReplayV1> round = studio.Record(take)) {
            rounds.push_back(std::move(*round));
        }
    };
    const Skill flatOut = Skill::OfLevel(FLAT_OUT_LEVEL);
    // And on until a round is holed at all.
    while (takes < MatchController::SPAWN_COUNT || (rounds.empty() && takes < MOST_TAKES)) {
        play(takes, flatOut, MAX_SHOTS);
    }
    for (int hunted = 0; hunted < HUNT_FOR_THE_BEST && !rounds.empty() && BestOf(rounds) > 1;) {
        const int mostShots = BestOf(rounds) - 1;
        play(takes, flatOut, mostShots);
        hunted += mostShots + 1;
    }
    for (int paced = 0; paced < MOST_TAKES && !rounds.empty() && !IsComplete(rounds); ++paced) {
        play(static_cast<int>(rounds.size()), PacedSkill(rounds, studio.random), MAX_SHOTS);
    }
    return rounds;
}

bool IsComplete(const std::vector<ReplayV1>& rounds) {
    std::set<int> spawns;
    for (const ReplayV1& round : rounds) {
        spawns.insert(round.spawnPositionIndex);
    }
    return std::ssize(rounds) >= ROUNDS && std::ssize(spawns) == MatchController::SPAWN_COUNT &&
           CountOf(rounds, MostWanted(rounds)) > 0;
}

ReplayV1 TutorialRound(Studio& studio, int spawn, int shots) {
    Take take{.spawn = spawn, .skill = Skill::OfLevel(TUTORIAL_LEVEL), .isLively = false};
    take.skill.plannedShots = shots;
    take.skill.mostAimSeconds = TUTORIAL_MOST_AIM_SECONDS;
    for (int takes = 0; takes < MOST_TAKES; ++takes) {
        const std::optional<ReplayV1> round = studio.Record(take);
        if (round && round->shots == shots && std::ssize(round->moveEvents) == shots && round->rewindEvents.empty() &&
            !MeetsAWall(round->moveEvents.front())) {
            return *round;
        }
    }
    throw std::runtime_error(fmt::format("no tutorial round of {} shots came about on {}", shots, studio.course));
}

}  // namespace vantorel::Casting
