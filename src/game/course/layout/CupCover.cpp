#include "game/course/layout/CupCover.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {
namespace {

/// A ball whose underside is this near the floor is rolling. One that comes from the air may still drop in.
constexpr float ROLLING_GAP = 0.03f;

}  // namespace

REGISTER_COMPONENT(CupCover);

void CupCover::Describe(Fields& fields) {
    fields.Require("cover", cover);
    fields.Add("fastestPutt", fastestPutt);
}

void CupCover::PhysicsStep() {
    if (const PlayerController* player = PlayerController::I.Get()) {
        const float gap = player->GetPlayerPosition().y - player->GetBallRadius() - object->WorldPosition().y;
        cover->SetEnabled(std::abs(gap) < ROLLING_GAP && glm::length(player->GetBallVelocity()) > fastestPutt);
    }
}

}  // namespace vantorel
