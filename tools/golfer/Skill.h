#pragma once

namespace vantorel {

/// How well, and in what manner, a Golfer plays. As it stands it is a competent player in a hurry.
struct Skill {
    /// From a beginner at 0 to the competent player at 1, taking as long over a shot as a person does.
    static Skill OfLevel(float level);

    /// The most degrees by which the hand misses the direction, on top of the club's own error.
    float aimError = 0;

    /// The most by which it misses the strength, as a share of it.
    float forceError = 0;

    /// How far along the way to the hole it looks for something to aim at, in units.
    float sight = 45;

    /// How many shots it imagines before it improves on the best of them.
    int ideas = 80;

    /// At 0 it judges a shot by what its errors would lead to, at 1 by the perfect stroke alone.
    float boldness = 0.15f;

    /// What a gem or a coin is worth to it, in shots.
    float gemFondness = 0.004f;

    /// It goes the long, safe way.
    bool shunsBranches = false;

    /// Above 0, it misjudges its shots by just so much that the round takes about this many.
    int plannedShots = 0;

    // The seconds from the ring's appearance to the release lie between these, unless the pull itself takes longer.
    float leastAimSeconds = 0;
    float mostAimSeconds = 0;
};

}  // namespace vantorel
