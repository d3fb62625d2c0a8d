/*
 * Draws one step of the gems ladder and grants its reward. SetState puts the whole look in place
 * at once, while Unlock and Claim return animations towards the next look and leave the stored
 * state as it is.
 */
#include "game/ui/menus/gems/GemsMadnessItem.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/UIRewardGroup.h"

namespace vantorel {

REGISTER_COMPONENT(GemsMadnessItem);

void GemsMadnessItem::Describe(Fields& fields) {
    fields.Require("hintButton", hintButton);
    fields.Require("circleFader", circleFader);
    fields.Require("circleHint", circleHint);
    fields.Require("rewards", rewards);
    fields.Require("lockImage", lockImage);
    fields.Require("checkmark", checkmark);
    fields.Add("animationSpeed", animationSpeed);
}

void GemsMadnessItem::SetReward(const Reward& value) {
    reward = value;
    // Only the first content is displayed, though Claim hands out the whole reward. An empty one
    // leaves the former display in place.
    if (!reward.content.empty()) {
        rewards->SetReward(reward.content.front(), true, Enums::Color::Yellow);
    }
}

void GemsMadnessItem::SetState(States value) {
    state = value;
    if (rewards->hintItems) {
        rewards->hintItems->SetInteractive(state == States::Next);
    }
    // The lock and the checkmark are hidden by their alpha, so that Unlock and Claim can fade the
    // same images later.
    lockImage->color.a = state == States::Locked ? 1 : 0;
    checkmark->color.a = state == States::Claimed ? 1 : 0;
    circleFader->FadeTo(state == States::Claimed ? CLAIMED_LOOK : OPEN_LOOK, 0);
    rewards->GetObject().SetActive(state != States::Claimed);
}

Tween GemsMadnessItem::Unlock() {
    return TweenFade(lockImage, 0, animationSpeed).Ease(Ease::Linear);
}

Sequence GemsMadnessItem::Claim(std::function<void()> togglePause) {
    Sequence claim(this);
    // The grant happens in the first step, when the sequence plays, not when it is created.
    // Afterwards the circle and the checkmark change together.
    claim
        .Call([this, togglePause] {
            if (togglePause) {
                togglePause();
            }
            // Passes the callback on, so it runs a second time from the reward's side and undoes
            // the toggle above.
            reward.Claim(togglePause, false);
            Helper::PlayMiniatureFX(rewards->GetObject());
            rewards->GetObject().SetActive(false);
        })
        .Append(circleFader->FadeTo(CLAIMED_LOOK, animationSpeed))
        .Join(TweenFade(checkmark, 1, animationSpeed));
    return claim;
}

}  // namespace vantorel
