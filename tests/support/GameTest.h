#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "engine/ui/InterfaceNode.h"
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

    /// Starts a fixture instead of the game and runs its first frame.
    Driver& StartScene(std::string address) {
        launch.firstScene = std::move(address);
        Start().RunFrames(1);
        return *driver;
    }

    /// An object of any loaded scene.
    static Object& Find(std::string_view path) { return *Ref<Object>(World::I->Root().Find(path)); }

    /// What a visible label shows.
    static std::string TextOf(std::string_view pathEnding) { return InterfaceNode::Find(pathEnding).text.value_or(""); }

    /// The save and its write-ahead log, with the log's index.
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
