#pragma once

#include "engine/physics/SphereSolver.h"
#include "game/course/ball/BallRules.h"
#include "golfer/CourseSurvey.h"
#include "golfer/Shot.h"

namespace vantorel {

class BallController;

/// How a shot would end.
struct Outcome {
    enum class End { Rests, Holed, Rewound };

    End end = End::Rests;
    Vec3 position{0};

    /// The share of the next shot's force that the surface there leaves.
    float forcePenalty = 1;
    int gems = 0;
};

/// Imagines shots from where the player's ball lies, with the real solver and the ball's own rules, and changes
/// nothing.
class Rehearsal {
public:
    explicit Rehearsal(const CourseSurvey& survey);

    /// As if there were no moving obstacles: nobody knows where they will be.
    Outcome Play(const Shot& shot);

    /// Whether a moving obstacle stands in the first moments of the shot's way.
    static bool IsObstructed(const Shot& shot);

private:
    /// The imagined ball.
    struct Flight {
        Vec3 position{0};
        SphereMotion motion;
        BallFooting footing;
        BallSurfaces surfaces;
        float iceDrag = 0;
        Vec3 geyserDirection{0};
        int steps = 0;
        Outcome outcome;
    };

    static SphereMotion Strike(const Shot& shot);
    void Step();
    bool HasSettled() const;
    void MeetVolumes();

    // What each element does in a step. `enters` is true in the first one.
    void Meet(const SandController&, bool enters);
    void Meet(const IceController&, bool enters);
    void Meet(const ChemicalController&, bool enters);
    void Meet(const WaterController& water, bool enters);
    void Meet(const RiverController& river, bool enters);
    void Meet(const WindController& wind, bool enters);
    void Meet(const GeyserController& geyser, bool enters);
    void Meet(const TeleportController& portal, bool enters);
    void Meet(const SpringJumpController&, bool enters);
    void Meet(const SpeedBoostController&, bool enters);
    void Meet(const GemController&, bool enters);
    void Meet(const RewindPlayer&, bool enters);
    void Meet(const HoleMagnet& magnet, bool enters);
    void Meet(const Pipe& pipe, bool enters);
    void Meet(const CustomTrigger& cup, bool enters);

    const CourseSurvey& survey;
    const BallController& ball;
    const Vec3 hole;

    /// Outside the world, and holds a likeness of the ball's sphere whose material may be changed.
    Object likeness{"Likeness"};
    SphereCollider& sphere;
    SphereSolver solver;
    Flight flight;

    /// By volume.
    std::vector<char> isInside;
};

}  // namespace vantorel
