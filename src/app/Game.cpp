#include "app/Game.h"

#include "app/GameHost.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/data/definitions/Catalogue.h"

namespace vantorel {

struct Game::Data {
    Catalogue catalogue;
    GameHost host;
};

Game::Game(const GameLaunch& launch) : Engine(launch), data(std::make_unique<Data>()) {
    data->catalogue.Load();
    Scenes::I->LoadNow(launch.firstScene);
}

Game::~Game() {
    World::I->Clear();
}

}  // namespace vantorel
