/*
 * Turns whole random numbers into percent tests and weighted picks.
 */
#include "game/data/Probability.h"

#include "engine/core/Random.h"

namespace vantorel {

bool ProbabilityTest(int percent) {
    return Random::I->Int(0, 100) < percent;
}

int GetIndexByProbability(std::span<const int> weights) {
    int total = 0;
    for (const int weight : weights) {
        // Negative weights count as 0 here and in the walk below, so both agree.
        total += std::max(weight, 0);
    }
    int drawn = Random::I->Int(0, total);
    // With weights {65, 23, 8}, a draw of 70 leaves 5, then -18: index 1.
    for (int index = 0; index < std::ssize(weights); ++index) {
        drawn -= std::max(weights[index], 0);
        if (drawn < 0) {
            return index;
        }
    }
    return 0;
}

}  // namespace vantorel
