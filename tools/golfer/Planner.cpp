/*
 * Searches for a shot by rehearsing candidates and pricing where each leaves the ball, in shots
 * still to play. Straight shots and random ideas come first, then variations of the best, and the
 * finalists are priced again with small errors added. Candidates pass through the same limits on
 * strength and overpower before they are rehearsed, so the chosen shot can be played as it is.
 * Prices come from the distance field, the view of the hole and earlier failures.
 */
#include "golfer/Planner.h"

#include "engine/physics/Physics.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/HoleController.h"

namespace vantorel {
namespace {

// Ideas
constexpr float WILD_SHARE = 0.15f;
constexpr float IDEA_SPREAD_DEGREES = 12;
constexpr float VARIATION_DEGREES = 4;
constexpr int VARIATION_STRENGTH = 10;
constexpr int IDEAS_PER_FAVOURITE = 12;
constexpr int VARIATIONS = 6;

/// How far a straight shot would roll beyond its goal, in units.
constexpr std::array OVERSHOOTS{0.8f, 2.0f, 4.0f, 8.0f, 16.0f};

// Costs, in shots
constexpr float UNITS_PER_SHOT = 24;
constexpr float LONG_PUTT = 0.5f;
constexpr float LONG_PUTT_UNITS = 14;
constexpr float HOLE_HIDDEN = 0.3f;
constexpr float WEAK_GROUND = 0.7f;
constexpr float REWOUND = 0.3f;
constexpr float NO_WAY = 20;
constexpr float REPEATED_FAILURE = 0.8f;
constexpr float PLACE_OF_FAILURE = 0.25f;

// Two shots or places that differ by less are alike.
constexpr float ALIKE_DEGREES = 1.5f;
constexpr int ALIKE_STRENGTH = 6;
constexpr float ALIKE_UNITS = 2;

// Not even a perfect hand trusts a rehearsal further than this.
constexpr float DOUBT_DEGREES = 0.4f;
constexpr float DOUBT_FORCE = 0.02f;

/// Shares of the largest errors of direction and of strength.
constexpr std::array ERRORS{Vec2(-0.8f, 0.4f), Vec2(-0.3f, -0.8f), Vec2(0.3f, 0.8f), Vec2(0.8f, -0.4f)};

// The angles are compared around the circle, so headings of 359.5 and 0.5 differ by 1 degree and
// count as alike.
bool AreAlike(const Shot& first, const Shot& second) {
    return std::abs(DeltaAngle(first.yaw, second.yaw)) < ALIKE_DEGREES &&
           std::abs(first.strength - second.strength) < ALIKE_STRENGTH && first.overpower == second.overpower;
}

bool SeesHole(Vec3 position) {
    // Aims one ball radius above the hole, so that the ray does not run into the ground at its
    // edge.
    const Vec3 toHole = HoleController::I->GetHolePosition() + UP * PlayerController::I->GetBallRadius() - position;
    const std::optional<RayHit> hit = Physics::I->Raycast(position, toHole, glm::length(toHole));
    // Something moving does not count as hiding the hole, as it may be elsewhere by the time of
    // the next shot.
    return !hit || hit->collider->moving;
}

}  // namespace

// The way is worked out from the start, so the start must stay declared before it in the class.
Planner::Planner(const CourseSurvey& survey, const DistanceField& field, const Skill& skill,
                 std::span<const Attempt> failures, RandomStream& random)
    : field(field),
      skill(skill),
      failures(failures),
      random(random),
      rehearsal(survey),
      start(PlayerController::I->GetPlayerPosition()),
      way(field.WayFrom(start, skill.sight)) {}

Shot Planner::Choose() {
    ConsiderStraightShots();
    for (int idea = 0; idea < skill.ideas; ++idea) {
        Consider(Imagine());
    }
    // With 36 ideas there are 4 favourites, 24 variations of them and up to 8 finalists.
    const int favourites = 1 + skill.ideas / IDEAS_PER_FAVOURITE;
    for (const Candidate& favourite : Best(favourites)) {
        for (int variation = 0; variation < VARIATIONS; ++variation) {
            Consider(Vary(favourite.shot));
        }
    }
    std::vector<Candidate> finalists = Best(2 * favourites);
    for (Candidate& finalist : finalists) {
        // A boldness of 1 trusts the rehearsal as it went; 0 goes by the mean over small errors.
        finalist.cost = Lerp(CostWithErrors(finalist), finalist.cost, skill.boldness);
    }
    return std::ranges::min(finalists, {}, &Candidate::cost).shot;
}

Shot Planner::Allowed(Shot shot) {
    const PlayerController& player = *PlayerController::I;
    shot.overpower = (shot.overpower || player.fireOnlyWithOverpower) && player.clubController->overpowerLevel > 0;
    // With overpower both limits are the full force, so such a shot has just one strength. A
    // lesson may raise the least strength of the others.
    const int least = shot.overpower ? PullController::FULL_FORCE : std::max(1, player.fireOnlyWithPercentage);
    shot.strength = std::clamp(shot.strength, least, PullController::FULL_FORCE);
    return shot;
}

void Planner::Consider(const Shot& shot) {
    const Shot allowed = Allowed(shot);
    candidates.push_back({allowed, Cost(allowed)});
}

/// At the end of the way in sight, which may be the hole or a link.
void Planner::ConsiderStraightShots() {
    const Vec3 goal = way.empty() ? HoleController::I->GetHolePosition() : way.back();
    for (const float overshoot : OVERSHOOTS) {
        // A player who sees less than an overshoot does not try it. Strengths beyond the club's
        // are cut back when the shot is considered.
        if (overshoot < skill.sight) {
            Consider({Shot::YawBetween(start, goal), StrengthToRoll(glm::distance(start, goal) + overshoot)});
        }
    }
}

Shot Planner::Imagine() {
    const bool isWild = way.empty() || random.Float(0, 1) < WILD_SHARE;
    // A wild idea has no goal. The heading from the start to itself means nothing, but a spread of
    // 180 degrees either way covers the whole circle.
    const Vec3 goal = isWild ? start : random.Pick(way);
    const float spread = isWild ? 180 : IDEA_SPREAD_DEGREES;
    const float yaw = Shot::YawBetween(start, goal) + random.Float(-spread, spread);

    // What goes beyond full strength makes the hardest shots a fair share of all.
    const int most = std::min(StrengthToRoll(skill.sight), PullController::FULL_FORCE + 2 * VARIATION_STRENGTH);
    // Begins at half of what the goal needs: if that is 60 and the most is 120, the draw runs from
    // 30 to 120. A wild idea begins at zero.
    const int strength = random.Int(std::min(StrengthToRoll(glm::distance(start, goal)), most) / 2, most);
    return {yaw, strength, strength > PullController::FULL_FORCE + VARIATION_STRENGTH};
}

Shot Planner::Vary(Shot shot) {
    shot.yaw += random.Float(-VARIATION_DEGREES, VARIATION_DEGREES);
    shot.strength += random.Int(-VARIATION_STRENGTH, VARIATION_STRENGTH + 1);
    return shot;
}

/// On level turf; it may be more than a club has.
int Planner::StrengthToRoll(float distance) const {
    const PlayerController& player = *PlayerController::I;
    const BallController& ball = *player.ballController;
    const float impulse = BallRules::ShotForce(ball, 1, player.clubController->GetPowerMultiplier(), ball.forcePenalty);
    // Under a drag proportional to speed, a ball rolls its first speed divided by the drag. With a
    // drag of 0.5, a mass of 1 and an impulse of 0.2 per strength, 20 units take a strength of 50.
    return RoundToEven(distance * ball.dragDefault * ball.massDefault / impulse);
}

std::vector<Planner::Candidate> Planner::Best(int count) {
    // Reorders the candidates themselves; ties keep the order in which they were considered.
    std::ranges::stable_sort(candidates, {}, &Candidate::cost);
    std::vector<Candidate> best;
    for (const Candidate& candidate : candidates) {
        const auto isAlike = [&candidate](const Candidate& other) { return AreAlike(candidate.shot, other.shot); };
        // Going from cheap to dear, a shot is passed over if a cheaper one like it was taken.
        // Fewer than `count` may come back.
        if (std::ssize(best) < count && std::ranges::none_of(best, isAlike)) {
            best.push_back(candidate);
        }
    }
    return best;
}

float Planner::Cost(const Shot& shot) {
    const Outcome outcome = rehearsal.Play(shot);
    // A holed ball adds nothing to this, so it costs zero before gems and repeated failures are
    // counted.
    float cost = -skill.gemFondness * static_cast<float>(outcome.gems);
    if (outcome.end == Outcome::End::Rewound) {
        // The ball is back at the start and the shot is spent, which makes this dearer than not
        // having moved.
        cost += ShotsLeftFrom(start) + REWOUND;
    } else if (outcome.end == Outcome::End::Rests) {
        cost += ShotsLeftFrom(outcome.position) + WEAK_GROUND * (1 - outcome.forcePenalty);
    }
    for (const Attempt& failure : failures) {
        // Both the place and the shot must match; the same shot from elsewhere is not held against
        // it.
        if (glm::distance(failure.from, start) < ALIKE_UNITS && AreAlike(failure.shot, shot)) {
            cost += REPEATED_FAILURE;
        }
    }
    return cost;
}

float Planner::CostWithErrors(const Candidate& candidate) {
    float sum = candidate.cost;
    for (const Vec2& error : ERRORS) {
        const PlayerController& player = *PlayerController::I;
        Shot shot = candidate.shot;
        const float clubError =
            player.superAimActive ? 0 : player.clubController->GetAccuracyPenalty(shot.strength, shot.overpower);
        // With an aimError of 1 and no club error, the outermost samples turn the shot by 0.8
        // times 1.4, or 1.12 degrees.
        shot.yaw += error.x * (DOUBT_DEGREES + skill.aimError + clubError);
        shot.strength += RoundToEven(error.y * (DOUBT_FORCE + skill.forceError) * static_cast<float>(shot.strength));
        sum += Cost(Allowed(shot));
    }
    // The mean of five prices: the shot as meant and four that went a little wrong.
    return sum / (ERRORS.size() + 1);
}

float Planner::ShotsLeftFrom(Vec3 position) const {
    const std::optional<float> distance = field.DistanceAt(position);
    if (!distance) {
        return NO_WAY;
    }
    const auto failuresHere = std::ranges::count_if(
        failures, [position](const Attempt& failure) { return glm::distance(failure.from, position) < ALIKE_UNITS; });
    // From 24 units with the hole in view and no failures nearby this gives 1 + 1 + 0.5, or 2.5
    // shots. From 7 units it is about 1.54.
    return 1 + *distance / UNITS_PER_SHOT + LONG_PUTT * Clamp01(*distance / LONG_PUTT_UNITS) +
           (SeesHole(position) ? 0 : HOLE_HIDDEN) + PLACE_OF_FAILURE * static_cast<float>(failuresHere);
}

}  // namespace vantorel
