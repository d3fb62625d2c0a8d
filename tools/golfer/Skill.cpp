/*
 * Blends a beginner and a competent player into one Skill by level.
 */
#include "golfer/Skill.h"

#include "engine/core/Math.h"

namespace vantorel {
namespace {

constexpr Skill BEGINNER{
    .aimError = 30, .forceError = 0.7f, .sight = 7, .ideas = 6, .boldness = 1, .gemFondness = 0.03f};
// Keeps the defaults written in Skill.h, so a change to those shifts the result of OfLevel too.
constexpr Skill COMPETENT;
constexpr float LEAST_HUMAN_SECONDS = 2;
constexpr float MOST_BEGINNER_SECONDS = 6;
constexpr float MOST_COMPETENT_SECONDS = 4;

}  // namespace

Skill Skill::OfLevel(float level) {
    // Sight and ideas follow the square of the level and so lag behind the rest: at 0.5, sight is
    // 7 + 0.25 * 38 = 16.5, where a straight blend gives 26.
    return {.aimError = Lerp(BEGINNER.aimError, COMPETENT.aimError, level),
            .forceError = Lerp(BEGINNER.forceError, COMPETENT.forceError, level),
            .sight = Lerp(BEGINNER.sight, COMPETENT.sight, level * level),
            .ideas = RoundToEven(Lerp<float>(BEGINNER.ideas, COMPETENT.ideas, level * level)),
            .boldness = Lerp(BEGINNER.boldness, COMPETENT.boldness, level),
            .gemFondness = Lerp(BEGINNER.gemFondness, COMPETENT.gemFondness, level),
            .leastAimSeconds = LEAST_HUMAN_SECONDS,
            .mostAimSeconds = Lerp(MOST_BEGINNER_SECONDS, MOST_COMPETENT_SECONDS, level)};
}

}  // namespace vantorel
