/*
 * Sets up one run of the game on top of the engine. The constructor declares the settings, then
 * loads the tables and last the first scene, so that the scene finds both in place.
 */
#include "app/Game.h"

#include <array>

#include "app/GameHost.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/data/definitions/Catalogue.h"

namespace vantorel {
namespace {

/// Every setting that the game reads.
constexpr std::array<std::string_view, 15> SETTINGS = {
    "AssetsEnv",   "ReplaysEnv",     "developMenu",    "debugConsole", "replaysUrl",
    "replaysKey",  "replaysTestUrl", "replaysTestKey", "appUrl",       "webUrl",
    "PROD_ENV_ID", "DEVEL_ENV_ID",   "TEST_ENV_ID",    "projectId",    "supportEmail",
};

}  // namespace

struct Game::Data {
    Catalogue catalogue;
    GameHost host;
};

Game::Game(const GameLaunch& launch) : Engine(launch), data(std::make_unique<Data>()) {
    Settings::I->Declare(SETTINGS);
    data->catalogue.Load();
    Scenes::I->LoadNow(launch.firstScene);
}

Game::~Game() {
    // This body runs before the members and the Engine base are destroyed, so the world is cleared
    // while the host and the catalogue still exist.
    World::I->Clear();
}

}  // namespace vantorel
