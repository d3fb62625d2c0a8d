/*
 * Follows the ball into the hole and sets off what comes after: the lid, the ballInHole event and
 * the player's chosen effect. Loading a level supplies the hole's parts and the trigger
 * subscriptions, so queries before that fall back to a zero position or false. The holed flag lets
 * one entry count until ResetHole clears it and takes the lid away.
 */
#include "game/course/round/HoleController.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/ball/Wardrobe.h"
#include "game/course/layout/CustomTrigger.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/HoleComponentsContainer.h"
#include "game/course/round/HoleMagnet.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/Constants.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Cosmetics.h"

namespace vantorel {

REGISTER_COMPONENT(HoleController);

void HoleController::Describe(Fields& fields) {
    fields.Add("holeEffectDuration", holeEffectDuration);
}

Vec3 HoleController::GetHolePosition() const {
    return hole ? hole->WorldPosition() : Vec3(0);
}

bool HoleController::IsInPullZone() const {
    return holeMagnet && holeMagnet->inPullZone;
}

void HoleController::UpdateMagnet() {
    if (holeMagnet) {
        holeMagnet->UpdateForceAndRadius();
    }
}

void HoleController::LoadHoleEffect(const std::string& name) {
    if (name.empty() || name == Constants::NO_HOLE_EFFECT || !currentHoleComponents) {
        return;
    }
    // The parent is tested again when the delayed call runs, as it may have gone with its level by
    // then.
    Delay(0, [this, name, parent = currentHoleComponents->holeEffectParent] {
        if (parent) {
            OnHoleEffectLoaded(Wardrobe::MakeHoleEffect(name, *parent));
        }
    });
}

void HoleController::ResetHole() {
    holed = false;
    if (holeBlocker) {
        holeBlocker->SetActive(false);
    }
}

void HoleController::Create() {
    I = this;
}

void HoleController::Start() {
    SceneController::I->gameLevelLoaded.Subscribe(this, &HoleController::OnGameLevelLoaded);
}

void HoleController::OnGameLevelLoaded(LevelComponentsContainer& level) {
    HoleComponentsContainer& parts = *level.Hole;
    // Starts afresh, as the exit event of an earlier level's trigger may not have come.
    veryNearHole = false;
    holeMagnet = parts.HoleMagnet;
    hole = parts.HoleGO;
    holeBlocker = parts.HoleBlocker;
    parts.HoleTrigger->enterEvent.Subscribe(this, &HoleController::OnHoleEntered);
    parts.VeryNearHoleTrigger->enterEvent.Subscribe(this, [this] { veryNearHole = true; });
    parts.VeryNearHoleTrigger->exitEvent.Subscribe(this, [this] { veryNearHole = false; });
    currentHoleComponents = &parts;
}

void HoleController::OnHoleEntered() {
    // Further entries, entries after the grace period and those of a kinematic ball do not count.
    if (holed || LevelController::I->didGracePeriodEnd || PlayerController::I->IsKinematic()) {
        return;
    }
    holed = true;
    holeBlocker->SetActive(true);
    // Raised after the flag and the lid are set, so that listeners find the hole already closed.
    ballInHole.Raise();
    if (const auto* effect = TemporaryStorage::I->GetCustomization<HoleEffect>(Enums::Customization::HoleEffect, -1)) {
        LoadHoleEffect(effect->objectName);
    }
}

void HoleController::OnHoleEffectLoaded(Object* effect) {
    if (!effect) {
        Log::Error("Failed to load the hole effect template");
        return;
    }
    Scheduler::I->Delay(effect, holeEffectDuration, [effect] { effect->Destroy(); });
}

}  // namespace vantorel
