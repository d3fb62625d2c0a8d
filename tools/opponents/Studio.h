#pragma once

#include <optional>
#include <string>

#include "app/Game.h"
#include "game/match/GameController.h"
#include "game/match/replay/ReplayV1.h"
#include "golfer/Golfer.h"
#include "opponents/Standing.h"

namespace vantorel {

/// What a round should be like.
struct Take {
    int spawn = 0;
    Skill skill;
    Standing standing;

    /// With an emote or a power-up now and then.
    bool isLively = true;

    /// Not holed after this many shots, the round is given up.
    int mostShots = GameController::MAX_SHOTS;
};

/// Runs the real game, has the golfer play one course again and again, and hands over what the recorder made of it.
class Studio {
public:
    Studio(const GameLaunch& launch, std::string course);

    /// None when the ball was not holed within the take's shots.
    std::optional<ReplayV1> Record(const Take& take);

    const std::string course;

    /// The same for the same course.
    RandomStream random;

private:
    void Load(int spawn);
    void Equip(const Standing& standing);
    void PrepareShot(const Take& take);
    void Dawdle(float seconds);

    Game game;
    Golfer golfer;
};

}  // namespace vantorel
