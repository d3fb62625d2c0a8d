/*
 * Runs one of three commands: it bakes a course's rounds into a database, bakes one replay file
 * per tutorial opponent, or merges databases. Both bakes build a Studio from the player folder,
 * let Casting pick the rounds and then write them, while a merge needs no game at all. Failures
 * travel as exceptions up to main, which logs them and turns them into the exit code.
 */
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/match/replay/ReplayCodec.h"
#include "golfer/NewPlayer.h"
#include "opponents/Casting.h"
#include "opponents/ReplayTable.h"

namespace vantorel {
namespace {

using Paths = std::span<const std::filesystem::path>;

constexpr char USAGE[] =
    "usage: vantorel-opponents course PLAYER_FOLDER COURSE.db | tutorial PLAYER_FOLDER FILE.bytes... | "
    "merge ALL.db COURSE.db...";

constexpr char TUTORIAL_COURSE[] = "forest_e1";

/// By opponent, which is also its spawn.
constexpr std::array TUTORIAL_SHOTS{5, 4, 3, 4, 3};

void BakeCourse(const std::filesystem::path& playerFolder, const std::filesystem::path& file) {
    // The file's stem names the course: forest_e1.db bakes forest_e1.
    Studio studio(NewPlayer(playerFolder), file.stem());
    const std::vector<ReplayV1> rounds = Casting::CourseRounds(studio);
    // A course that falls short stops the build, before a match on it finds no opponent of the wanted strength.
    if (!Casting::IsComplete(rounds)) {
        throw std::runtime_error(fmt::format(
            "{} has too few opponents: the golfer seldom holes out in the shots it is given", studio.course));
    }
    // Reached only with a complete set, so a failed bake leaves an earlier database as it was.
    ReplayTable::Write(file, rounds);
}

void BakeTutorial(const std::filesystem::path& playerFolder, Paths files) {
    // One studio serves all the files, so its random numbers run on from one opponent to the next.
    Studio studio(NewPlayer(playerFolder), TUTORIAL_COURSE);
    for (int spawn = 0; spawn < std::ssize(files); ++spawn) {
        ReplayV1 round = Casting::TutorialRound(studio, spawn, TUTORIAL_SHOTS.at(spawn));
        // Avatar 0 is the new player's own.
        round.avatar = spawn + 1;
        if (!WriteFile(files[spawn], ReplayCodec::ToFile(files[spawn].stem(), round))) {
            throw std::runtime_error(fmt::format("{} cannot be written", files[spawn].string()));
        }
    }
}

void Run(std::string_view command, Paths paths) {
    if (command == "course" && paths.size() == 2) {
        BakeCourse(paths.front(), paths.back());
    } else if (command == "tutorial" && paths.size() == 1 + TUTORIAL_SHOTS.size()) {
        // The exact count, a folder and five files, keeps each file's index within TUTORIAL_SHOTS.
        BakeTutorial(paths.front(), paths.subspan(1));
    } else if (command == "merge" && !paths.empty()) {
        ReplayTable::Merge(paths.front(), paths.subspan(1));
    } else {
        throw std::runtime_error(USAGE);
    }
}

}  // namespace
}  // namespace vantorel

int main(int argc, char** argv) {
    try {
        // Skips the program's name and the command. Without arguments argc is 1, and the minimum
        // makes the range empty instead of starting it past its end.
        const std::vector<std::filesystem::path> paths(argv + std::min(argc, 2), argv + argc);
        vantorel::Run(argc > 1 ? argv[1] : "", paths);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        vantorel::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
