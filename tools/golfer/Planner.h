#pragma once

#include <span>

#include "engine/core/Random.h"
#include "golfer/DistanceField.h"
#include "golfer/Rehearsal.h"
#include "golfer/Skill.h"

namespace vantorel {

/// A shot that was played, and from where.
struct Attempt {
    Vec3 from;
    Shot shot;
};

/// Chooses one shot for the player's ball as it lies. It rehearses a number of ideas, varies the best, and takes the
/// one that leaves the fewest shots to play, also when it is struck a little wrong.
class Planner {
public:
    /// It keeps away from `failures`, and from the places they were played from.
    Planner(const CourseSurvey& survey, const DistanceField& field, const Skill& skill,
            std::span<const Attempt> failures, RandomStream& random);

    Shot Choose();

    /// The nearest shot that the club can play and a lesson allows.
    static Shot Allowed(Shot shot);

private:
    struct Candidate {
        Shot shot;

        /// In shots still to play.
        float cost;
    };

    void Consider(const Shot& shot);
    void ConsiderStraightShots();
    Shot Imagine();
    Shot Vary(Shot shot);
    int StrengthToRoll(float distance) const;

    /// The cheapest candidates of which no two are alike, cheapest first.
    std::vector<Candidate> Best(int count);

    float Cost(const Shot& shot);
    float CostWithErrors(const Candidate& candidate);
    float ShotsLeftFrom(Vec3 position) const;

    const DistanceField& field;
    const Skill& skill;
    const std::span<const Attempt> failures;
    RandomStream& random;
    Rehearsal rehearsal;
    const Vec3 start;
    const std::vector<Vec3> way;
    std::vector<Candidate> candidates;
};

}  // namespace vantorel
