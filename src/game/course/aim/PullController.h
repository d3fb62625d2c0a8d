#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vantorel {

class AimHook;
class BallTremble;

/// Measures the pull away from the player's ball, has the AimHook show it, and shoots on release.
class PullController final : public Component {
public:
    /// The force of a full pull: a pull counts its force from 1 up to this.
    static constexpr int FULL_FORCE = 100;

    void Describe(Fields& fields) override;

    /// Starts an aim if the ball is idle and not about to be rewound.
    void OnPointerDown();
    void UpdateAim();

    /// Shoots, if an aim is in progress and is good for a shot.
    void EndAim();

    /// Ends an aim without a shot.
    void CancelAim();

    float GetPullMagnitude() const { return glm::distance(mouseCanvasCoords, ballCanvasCoords); }

    /// How far `point` is from the ball, leaving height aside.
    float GetPullMagnitude(Vec3 point) const;
    int GetPullForce1To100(float pull) const;

    Event<> aimStart;

    /// Whether a shot was fired. It is raised again, with false, when the ball starts to move.
    Event<bool> aimEnd;

    /// The force from 0 to 100, and whether the pull is an overpower.
    Event<int, bool> pullForceChanged;

    /// Degrees by which the aim points left of the screen's up.
    Event<float> rotationChanged;

    // In canvas units from the ball. Nothing fires up to the farthest corner of the ball's ring, so a tap anywhere on
    // it stays a tap; the strength then grows over the same length of drag as it would from the ball itself.
    float StartPullDistance = 150;
    float Pull100Distance = 400;
    float PullOverpowerDistance = 470;

    /// From the share of the way between the first two distances to the share of the full force.
    Curve PullForceCurve{{{0, 0}, {1, 1}}};

    bool isAiming = false;
    int force1To100 = 0;
    bool overpower = false;

private:
    void Start() override;
    void PhysicsStep() override { UpdateAim(); }

    void StartAim();
    void MeasurePull();
    void UpdatePullUI();
    void UpdatePullArrow() const;
    float LongestPull() const;
    bool Shoot();
    void FinishAim(bool fired);
    void HidePullUI();

    /// Where the finger's ring lies on the level of the ball; none when it is above the horizon.
    std::optional<Vec3> CastMouseClickRay() const;

    Ref<Object> canvas;
    Ref<AimHook> hook;
    Ref<BallTremble> shakeBall;

    /// Points the way the shot will go.
    Ref<Object> pullArrow;

    Vec2 ballCanvasCoords{0};
    Vec2 mouseCanvasCoords{0};

    /// Under the finger, but no farther from the ball than the club can be pulled.
    Vec2 ringCanvasCoords{0};
};

}  // namespace vantorel
