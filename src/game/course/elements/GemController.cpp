/*
 * Gives a gem to the first tagged ball that enters its trigger, then hides it and plays its
 * effect. Credit goes out only while the level's didGracePeriodEnd is unset, though the gem
 * vanishes either way. The object itself stays active until a routine sees that the effect is
 * gone.
 */
#include "game/course/elements/GemController.h"

#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/LevelController.h"
#include "game/data/Constants.h"
#include "game/match/OpponentController.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {

REGISTER_COMPONENT(GemController);

void GemController::Describe(Fields& fields) {
    fields.Add("gemsValue", gemsValue);
    fields.Require("gemRenderer", gemRenderer);
    fields.Require("shadow", shadow);
    fields.Require("pickUpEffect", pickUpEffect);
}

void GemController::OnTriggerEntered(Collider& other) {
    if (pickedUp || !(other.HasTag(Constants::PLAYER_TAG) || other.HasTag(Constants::OPPONENT_TAG))) {
        return;
    }
    // Set before the rest, so that a ball entering later finds the gem taken even when nobody was
    // credited.
    pickedUp = true;
    Vanish();
    if (!LevelController::I->didGracePeriodEnd) {
        Credit(other);
    }
}

void GemController::Vanish() {
    gemRenderer->SetActive(false);
    shadow->SetActive(false);
    pickUpEffect->SetActive(true);
    StartRoutine(CleanUp());
    object->Get<Collider>()->SetEnabled(false);
    if (PickUpEffectFollowsPlayer) {
        pickUpEffect->SetParent(*PlayerController::I->BallPositionForCamFollow);
    }
}

void GemController::Credit(const Collider& ball) const {
    if (ball.HasTag(Constants::PLAYER_TAG)) {
        using enum Enums::IngameSounds;
        SoundController::I->PlayIngameSound(PlayerController::I->ghostActive ? GemMagnet : Gem);
        GemPickedUp.Raise(gemsValue);
    } else if (auto* opponent = ball.GetObject().GetInParents<OpponentController>()) {
        // The opponent's controller is looked up among the collider's parents; without one the gem
        // counts for nobody.
        opponent->GemPickedUp(gemsValue);
    }
}

Routine GemController::CleanUp() {
    // The reference turns empty once the effect has removed itself, which ends the wait.
    co_await Until([this] { return !pickUpEffect; });
    object->SetActive(false);
}

}  // namespace vantorel
