#pragma once

#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/platform/SaveFile.h"
#include "engine/scene/World.h"
#include "engine/ui/InterfaceNode.h"
#include "game/course/round/LevelController.h"
#include "support/TempFolder.h"

namespace vantorel {

/// The real game under the driver, in a player's folder of its own. It waits in the developers' start menu; a test
/// of the way in from the launch clears `launch.settings`.
class GameTest : public testing::Test, public Tracked {
protected:
    GameTest() {
        launch.dataFolder = folder.path;
        launch.settings = {"developMenu=true"};
        launch.simulatedTime = FromLocal(*ParseLocalTime("2026-03-11T15:00:00"));
    }

    /// Starts the game as `launch` says, after ending the run before.
    Driver& Start() {
        driver.reset();
        return driver.emplace(launch);
    }

    /// Starts the game for a new player in an emptied folder, as a first launch with that random seed.
    Driver& StartAfresh(unsigned seed) {
        driver.reset();
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        launch.settings.clear();
        launch.seed = seed;
        return Start();
    }

    /// Starts a fixture instead of the game and runs its first frame.
    Driver& StartScene(std::string address) {
        launch.firstScene = std::move(address);
        Start().RunFrames(1);
        return *driver;
    }

    /// Starts the game, opens a course as the developers' list does, and runs until its round is under way.
    void PlayCourse(const std::string& name) {
        Start().Wait(1);
        driver->StartCourse(name);
        ASSERT_TRUE(driver->WaitUntil([] { return LevelController::I && LevelController::I->playingRound; }, 30));
    }

    /// An object of any loaded scene.
    static Object& Find(std::string_view path) { return *Ref<Object>(World::I->Root().Find(path)); }

    /// What a visible label shows.
    static std::string TextOf(std::string_view pathEnding) { return InterfaceNode::Find(pathEnding).text.value_or(""); }

    /// Ends the run as a killed process does, so that only what the frames so far have saved is kept.
    void Kill() {
        SaveFile::I->Flush();
        std::map<std::filesystem::path, std::string> kept;
        for (const auto& file : SaveFiles()) {
            std::ifstream in(file, std::ios::binary);
            kept[file] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        // A quit would save what its last steps write, which a kill does not.
        driver.reset();
        for (const auto& file : SaveFiles()) {
            std::filesystem::remove(file);
        }
        for (const auto& [file, bytes] : kept) {
            // The index of the write-ahead log is rebuilt from the log, as after any crash.
            if (!file.string().ends_with("-shm")) {
                std::ofstream(file, std::ios::binary) << bytes;
            }
        }
    }

    /// save.db and the files that SQLite keeps beside it.
    std::vector<std::filesystem::path> SaveFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            if (entry.path().filename().string().starts_with("save.db")) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    TempFolder folder;
    GameLaunch launch;
    std::optional<Driver> driver;
};

}  // namespace vantorel
