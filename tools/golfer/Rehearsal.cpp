/*
 * Plays a shot on a copy of the ball's state, step by step, and reports where and how it ends.
 * Each step works out the footing, applies resistance, moves the ball against the course's solids
 * and then lets the volumes it touches act on it. What those volumes set is read by the next step
 * and by the test for rest. A separate, shorter check uses the live physics to tell whether
 * something moving stands in the way of a shot.
 */
#include "golfer/Rehearsal.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/elements/GeyserController.h"
#include "game/course/elements/Pipe.h"
#include "game/course/elements/RiverController.h"
#include "game/course/elements/TeleportController.h"
#include "game/course/elements/WaterController.h"
#include "game/course/elements/WindController.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/HoleMagnet.h"

namespace vantorel {
namespace {

/// A ball that rolls for longer counts as rewound.
constexpr int MOST_STEPS = 600;
constexpr int STEPS_OUT_OF_SAND = 3;
constexpr int OBSTRUCTION_STEPS = 12;

/// Most of a roll's time is its last unit, which is left out on level turf away from the hole.
constexpr float CREEPING_SPEED = 0.8f;
constexpr float NEAR_HOLE = 2;
constexpr float LEVEL_DEGREES = 0.1f;

}  // namespace

Rehearsal::Rehearsal(const CourseSurvey& survey)
    : survey(survey),
      ball(*PlayerController::I->ballController),
      hole(HoleController::I->GetHolePosition()),
      sphere(likeness.Add<SphereCollider>()) {
    likeness.layer = ball.GetObject().layer;
    sphere.radius = ball.ballRadius;
    sphere.meets = ball.GetRigidbody().Sphere().meets;
    sphere.material = ball.GetPhysicMaterial();
}

SphereMotion Rehearsal::Strike(const Shot& shot) {
    const PlayerController& player = *PlayerController::I;
    const BallController& ball = *player.ballController;
    const float multiplier = player.clubController->GetShotMultiplier(shot.overpower);
    // A jump ignores the penalty of the ground the ball lies on. In sand without a jump the shot
    // is tilted too, but keeps the penalty.
    const float force =
        BallRules::ShotForce(ball, shot.strength, multiplier, player.jumpActive ? 1 : ball.forcePenalty);
    const float tilt = player.jumpActive || player.inSand ? player.jumpAngle : 0;
    SphereMotion motion{.mass = ball.massDefault};
    motion.AddImpulse(-BallRules::TiltedUp(-shot.Direction(), tilt) * force);
    return motion;
}

bool Rehearsal::IsObstructed(const Shot& shot) {
    Vec3 position = PlayerController::I->GetPlayerPosition();
    SphereMotion motion = Strike(shot);
    for (int step = 0; step < OBSTRUCTION_STEPS; ++step) {
        const auto touches = Physics::I->Rehearse(position, motion, PlayerController::I->GetRigidbody().Sphere());
        // Walls and other still things do not count, since waiting would not clear them.
        if (std::ranges::any_of(touches, [](const Collision& touch) { return touch.other->moving; })) {
            return true;
        }
    }
    return false;
}

Outcome Rehearsal::Play(const Shot& shot) {
    flight = {.position = ball.GetObject().WorldPosition(),
              .motion = Strike(shot),
              .footing = ball,
              .surfaces = *PlayerController::I,
              .iceDrag = ball.dragIceCurrent};
    isInside.clear();
    for (const Volume& volume : survey.volumes) {
        // Volumes touched at the start count as entered already. Otherwise the sand that the ball
        // lies in could stop it again on the first step. The entries follow the order of the
        // survey's volumes.
        isInside.push_back(volume.Touches(flight.position, sphere.radius));
    }

    Outcome& outcome = flight.outcome;
    do {
        // At least one step is taken before the test for rest, since the footing and surfaces are
        // not yet known for this shot.
        Step();
    } while (outcome.end == Outcome::End::Rests && flight.steps < MOST_STEPS && !HasSettled());
    // A ball that comes to rest in water is rewound as well, and so is one that runs out of steps.
    if (flight.steps == MOST_STEPS || flight.surfaces.inWater) {
        outcome.end = Outcome::End::Rewound;
    }
    outcome.position = flight.position;
    // Where sand and chemical overlap, the penalty of sand counts. Elsewhere the outcome keeps its
    // default.
    if (flight.surfaces.inSand || flight.surfaces.onChemical) {
        outcome.forcePenalty = flight.surfaces.inSand ? ball.sandForcePenalty : ball.chemicalForcePenalty;
    }
    return outcome;
}

// The order matters: resistance needs the footing of this step and the surfaces met in the last
// one, and volumes must be tested where the solver has put the ball.
void Rehearsal::Step() {
    flight.footing.UpdateGrounded(flight.position, ball.raycastMask);
    flight.footing.UpdateDownhill(flight.position);
    // For the first three steps sand does not resist, so that a ball struck out of it can get
    // away.
    flight.surfaces.inSand = flight.surfaces.inSand && flight.steps >= STEPS_OUT_OF_SAND;
    BallRules::Resist(flight.motion, ball, flight.footing, flight.surfaces, flight.iceDrag);
    sphere.material.bounceCombine = flight.footing.BounceCombine();
    solver.Step(flight.position, flight.motion, sphere, Physics::I->gravity, survey.solids);
    MeetVolumes();
    ++flight.steps;
}

bool Rehearsal::HasSettled() const {
    const BallFooting& footing = flight.footing;
    // In the air or in a river a ball may be slow for a moment and still move on.
    if (!footing.grounded || flight.surfaces.inRiver) {
        return false;
    }
    // A slope, ice or a hole within 2 units could still change where a slow ball ends, so there it
    // must fall to the game's own stopping speed.
    const bool mayCreep = footing.groundAngle < LEVEL_DEGREES && !flight.surfaces.onIce &&
                          glm::distance(flight.position, hole) > NEAR_HOLE;
    return glm::length(flight.motion.velocity) <
           (mayCreep ? CREEPING_SPEED : BallRules::StopVelocity(ball, flight.surfaces.onIce));
}

void Rehearsal::MeetVolumes() {
    // Surfaces last one step and are set again by the volumes still touched, so leaving one needs
    // no handling.
    flight.surfaces = {};
    for (std::size_t index = 0; index < survey.volumes.size(); ++index) {
        const Volume& volume = survey.volumes[index];
        // Stores the new state and yields the old one, so that entering is reported on the first
        // step of a visit. A portal or pipe moves the ball within this loop, and later volumes are
        // tested at its new place.
        const bool wasInside = std::exchange(isInside[index], volume.Touches(flight.position, sphere.radius));
        if (isInside[index]) {
            std::visit([&](const auto* element) { Meet(*element, !wasInside); }, volume.element);
        }
    }
}

void Rehearsal::Meet(const SandController&, bool enters) {
    flight.surfaces.inSand = true;
    // A ball that comes down into sand stops dead, while one that rolls in keeps its speed.
    if (enters && flight.footing.descending) {
        flight.motion.velocity = Vec3(0);
    }
}

void Rehearsal::Meet(const IceController&, bool) {
    flight.surfaces.onIce = true;
    const float aFrameLater = BallRules::NextIceDrag(ball, flight.iceDrag, glm::length(flight.motion.velocity));
    const bool grips = aFrameLater > flight.iceDrag;
    // A rising drag is scaled from a frame to a step: going from 0.2 toward 0.3 with steps of half
    // a frame gives 0.25. A falling one takes effect at once.
    flight.iceDrag = grips ? LerpUnclamped(flight.iceDrag, aFrameLater, STEP_SECONDS / FRAME_SECONDS) : aFrameLater;
}

void Rehearsal::Meet(const ChemicalController&, bool) {
    flight.surfaces.onChemical = true;
}

void Rehearsal::Meet(const WaterController& water, bool enters) {
    flight.surfaces.inWater = true;
    // Lift begins on the step after entry; the entry itself can only bounce the ball.
    if (!enters) {
        flight.motion.AddForce(water.LiftAt(flight.motion.velocity));
    } else if (water.Bounces(flight.motion.velocity)) {
        flight.motion.AddImpulse(UP * water.BounceForce);
    }
}

// The current is taken at its strongest, which it reaches within a second.
void Rehearsal::Meet(const RiverController& river, bool enters) {
    flight.surfaces.inRiver = true;
    flight.motion.AddForce(river.FlowAt(flight.position) * river.riverForceMax);
    if (enters) {
        // Takes a share of the level speed once, on entry, and leaves the vertical speed alone.
        flight.motion.AddImpulse(-Flat(flight.motion.velocity) * river.horizontalSlow);
    }
}

void Rehearsal::Meet(const WindController& wind, bool enters) {
    if (!enters) {
        flight.motion.AddForce(wind.ForceAt(flight.motion.velocity));
    }
}

// A geyser is taken to go on as it is now.
void Rehearsal::Meet(const GeyserController& geyser, bool enters) {
    if (!geyser.blowing) {
        return;
    }
    if (enters) {
        // The heading is kept from the entry, so the later push does not turn with the ball.
        flight.geyserDirection = Normalized(Flat(flight.motion.velocity));
        flight.motion.AddImpulse(UP * geyser.impulseForce);
    }
    flight.motion.AddForce(geyser.ForceAlong(flight.geyserDirection));
}

void Rehearsal::Meet(const TeleportController& portal, bool) {
    // The footing's last position moves along, or the leap would look like a movement of the ball.
    flight.position = flight.footing.lastFramePosition = portal.teleportPair->GetExitPosition();
    if (portal.Reverses(flight.motion.velocity)) {
        flight.motion.velocity = -flight.motion.velocity;
    }
}

void Rehearsal::Meet(const SpringJumpController&, bool enters) {
    if (enters) {
        flight.motion.AddImpulse(BallRules::SpringImpulse(ball, flight.motion.velocity));
    }
}

void Rehearsal::Meet(const SpeedBoostController&, bool enters) {
    if (enters) {
        flight.motion.AddImpulse(BallRules::BoostImpulse(ball, flight.motion.velocity));
    }
}

void Rehearsal::Meet(const GemController&, bool enters) {
    flight.outcome.gems += enters ? 1 : 0;
}

void Rehearsal::Meet(const RewindPlayer&, bool) {
    flight.outcome.end = Outcome::End::Rewound;
}

void Rehearsal::Meet(const HoleMagnet& magnet, bool enters) {
    // The pull starts on the step after entry and has the same strength at whatever distance, as
    // the direction is normalized.
    if (!enters) {
        flight.motion.AddForce(Normalized(magnet.GetObject().WorldPosition() - flight.position) * magnet.pullForce);
    }
}

void Rehearsal::Meet(const Pipe& pipe, bool) {
    const Object& exit = *pipe.pipeNodes.back();
    flight.position = flight.footing.lastFramePosition = exit.WorldPosition();
    // The time within the pipe is skipped. Clearing the speed first makes the ball leave equally
    // fast however it came in.
    flight.motion.velocity = Vec3(0);
    flight.motion.AddImpulse(exit.Forward() * BallRules::PIPE_EXIT_IMPULSE);
}

void Rehearsal::Meet(const CustomTrigger&, bool) {
    // Ends the loop in Play after this step.
    flight.outcome.end = Outcome::End::Holed;
}

}  // namespace vantorel
