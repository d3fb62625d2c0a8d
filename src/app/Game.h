#pragma once

#include "engine/runtime/Engine.h"

namespace vantorel {

struct GameLaunch : Launch {
    std::string firstScene = "scenes/Boot";
};

/// One run of the game: the engine, the tables and the first scene. The window, the driver and the tests all start
/// here.
class Game final : public Engine {
public:
    /// Throws a std::runtime_error whose text is one line for the player.
    explicit Game(const GameLaunch& launch);
    ~Game();

private:
    struct Data;

    std::unique_ptr<Data> data;
};

}  // namespace vantorel
