/*
 * Drives the guide's marks from the player's events. The strips are laid out in Create, before
 * Start subscribes to the events that advance them. The marks have no clock here: they slide one
 * step with each pull or aim-start event, and the force sets how much of the guide shows.
 */
#include "game/course/aim/HookArrowsAnim.h"

#include "engine/scene/Fields.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"

namespace vantorel {

REGISTER_COMPONENT(HookArrowsAnim);

void HookArrowsAnim::Describe(Fields& fields) {
    fields.Require("arrows", arrows);
    fields.Require("dots", dots);
    fields.Require("shadowArrows", shadowArrows);
    fields.Require("jumpShadow", jumpShadow);
    fields.Add("alphaCutoffHeight", alphaCutoffHeight);
    fields.Add("animSpeed", animSpeed);
    fields.Add("lengthBonus", lengthBonus);
}

void HookArrowsAnim::Create() {
    for (GuideStrip* strip : {arrows.Get(), dots.Get(), shadowArrows.Get()}) {
        // Must be the same fade length that Advance gets, as both spread the marks over the length
        // plus the fade.
        strip->Arrange(alphaCutoffHeight);
    }
    jumpShadow->SetActive(false);
    OnSuperAimChanged(false);
}

void HookArrowsAnim::Start() {
    PlayerController& player = *PlayerController::I;
    player.GetPullForceChanged().Subscribe(this, &HookArrowsAnim::OnPullForceChanged);
    // An aim opens with no force, which shrinks the guide to its fading start.
    player.GetAimStartEvent().Subscribe(this, [this] { OnPullForceChanged(0, false); });
    player.superAimChanged.Subscribe(this, &HookArrowsAnim::OnSuperAimChanged);
    player.jumpChanged.Subscribe(this, [this](bool active) { jumpShadow->SetActive(active); });
}

// With a lengthBonus of 1 and club bonuses from 0.5 to 2, the base is 0.5: a bonus of 0.5 gives 1
// / 2.5 = 0.4, and one of 2 gives 1. The list of bonuses must not be empty.
float HookArrowsAnim::Length0To1() const {
    const ClubController& club = *PlayerController::I->clubController;
    const float base = lengthBonus - club.guildelineLengthBonuses.front();
    return (base + club.GetGuidelineBonusLength()) / (base + club.guildelineLengthBonuses.back());
}

void HookArrowsAnim::OnPullForceChanged(int force, bool) {
    const float visibleShare = static_cast<float>(force) / PullController::FULL_FORCE * Length0To1();
    // The hidden strip moves too, or the shadows would fall out of step with it.
    for (GuideStrip* strip : {arrows.Get(), dots.Get(), shadowArrows.Get()}) {
        strip->Advance(animSpeed, visibleShare, alphaCutoffHeight);
    }
}

void HookArrowsAnim::OnSuperAimChanged(bool active) {
    arrows->GetObject().SetActive(!active);
    dots->GetObject().SetActive(active);
    // One shadow strip serves both guides by taking the shape of the visible one.
    shadowArrows->shape = active ? dots->shape : arrows->shape;
}

}  // namespace vantorel
