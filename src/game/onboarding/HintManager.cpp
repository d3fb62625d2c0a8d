/*
 * Creates tooltips under its own object and keeps track of the one that is held. A new one first
 * goes through ReleaseHint, which resets the held tooltip, the trigger and the collider together;
 * NewBubble then sets all three, while a plain hint leaves the collider off. A released tooltip
 * fades out on its own, so it can still be visible beside its successor.
 */
#include "game/onboarding/HintManager.h"

#include "engine/scene/Fields.h"
#include "game/onboarding/HintBubble.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {

REGISTER_COMPONENT(HintManager);

std::string HintManager::GetHintText(int hintId) {
    return hintId == 0 ? std::string() : Helper::Translate("Hint" + std::to_string(hintId));
}

void HintManager::Describe(Fields& fields) {
    fields.Require("hintPrefab", hintPrefab);
    fields.Require("hintBubblePrefab", hintBubblePrefab);
    fields.Require("hintColliderGO", hintColliderGO);
    fields.AddHandler("ReleaseHint", [this] { ReleaseHint(); });
}

Hint& HintManager::NewHint(std::string hintText) {
    ReleaseHint();
    hintHeld = &Instantiate(*hintPrefab, *object);
    hintHeld->SetHint(std::move(hintText));
    return *hintHeld;
}

Hint* HintManager::NewHint(int hintId) {
    return hintHeld ? nullptr : &NewHint(GetHintText(hintId));
}

Hint& HintManager::NewHintBubble(std::string hintText, const Object& trigger) {
    // NewBubble has set hintHeld by the time it is dereferenced below.
    NewBubble(trigger).SetHint(std::move(hintText), trigger);
    return *hintHeld;
}

Hint& HintManager::NewHintBubble(const Reward::Content& reward, const Object& trigger) {
    NewBubble(trigger).SetHint(reward, trigger);
    return *hintHeld;
}

Hint& HintManager::NewHintBubble(const Object& trigger) {
    NewBubble(trigger).SetHint(trigger);
    return *hintHeld;
}

void HintManager::ReleaseHint() {
    hintColliderGO->SetActive(false);
    bubbleTrigger = nullptr;
    // The hold is given up before the fade starts, so a second release finds nothing and doesn't
    // start the fade again.
    if (Hint* held = std::exchange(hintHeld, nullptr)) {
        held->FadeOut();
    }
}

void HintManager::ReleaseBubbleOf(const Object& trigger) {
    // Compares identity, and matches nothing while no bubble is held, since the trigger is null
    // then.
    if (bubbleTrigger == &trigger) {
        ReleaseHint();
    }
}

void HintManager::Create() {
    Instance = this;
    // A request to close a window also dismisses the tooltip.
    SharedWindowManager::CloseRequest.Subscribe(this, &HintManager::ReleaseHint);
}

HintBubble& HintManager::NewBubble(const Object& trigger) {
    // Has to come first: it switches the collider off and clears the trigger, which would undo the
    // lines below.
    ReleaseHint();
    HintBubble& bubble = Instantiate(*hintBubblePrefab, *object);
    hintHeld = &bubble;
    bubbleTrigger = &trigger;
    hintColliderGO->SetActive(true);
    return bubble;
}

}  // namespace vantorel
