#include "game/course/ball/MagnetPowerUp.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/elements/GemController.h"
#include "game/data/Constants.h"
#include "game/match/OpponentController.h"

namespace vantorel {
namespace {

/// The share of its distance that a gem keeps in each step.
constexpr float CLOSING = 0.9f;

}  // namespace

REGISTER_COMPONENT(MagnetPowerUp);

bool MagnetPowerUp::IsMagnetActive() const {
    const Object& ball = *object->Parent();
    if (ball.tag == Constants::OPPONENT_TAG) {
        const auto* opponent = ball.GetInParents<OpponentController>();
        return opponent && opponent->IsGhostActive();
    }
    return PlayerController::I->magneting;
}

// A gem whose course has been switched off for unloading is forgotten as one that is already gone.
void MagnetPowerUp::PhysicsStep() {
    std::erase_if(gems, [](const PulledGem& pulled) {
        return !pulled.gem || pulled.gem->pickedUp || !pulled.gem->GetObject().IsActiveInHierarchy();
    });
    for (PulledGem& pulled : gems) {
        pulled.offset *= CLOSING;
        pulled.gem->GetObject().SetWorldPosition(object->WorldPosition() + pulled.offset);
    }
}

void MagnetPowerUp::OnTriggerEntered(Collider& other) {
    if (!IsMagnetActive() || !other.HasTag(Constants::GEM_PICKUP)) {
        return;
    }
    auto* gem = other.GetObject().Get<GemController>();
    const auto isThatGem = [gem](const PulledGem& pulled) { return pulled.gem == gem; };
    if (gem && !gem->pickedUp && !gem->magneted && std::ranges::none_of(gems, isThatGem)) {
        gems.push_back({gem, gem->GetObject().WorldPosition() - object->WorldPosition()});
        other.moving = true;
    }
}

}  // namespace vantorel
