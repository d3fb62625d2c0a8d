/*
 * Draws five shot targets from the player's averages, three shifted by a handicap and two not.
 */
#include "game/match/ShotTargets.h"

#include "engine/core/Random.h"

namespace vantorel {

ReplaysProvider::ShotTargets GetMatchmakingShots(const PlayerForm& form, RandomStream& random) {
    // Place 5, round average 4 and no nerf give 1.5, so the base is 5.5.
    const float handicap = form.positionAverage - (form.boostNerf + MIDDLE_PLACE);
    const float base = form.roundAverage + handicap;
    const float away = handicap < 0 ? -1 : 1;
    const auto upTo = [&random](int most) { return static_cast<float>(random.Int(0, most + 1)); };
    return {RoundToEven(base), RoundToEven(base + away * upTo(1)), RoundToEven(base + away * upTo(2)),
            RoundToEven(form.roundAverage + upTo(1)), RoundToEven(form.roundAverage + upTo(2))};
}

}  // namespace vantorel
