/*
 * Passes a pointer gesture on from the button to its hint trigger, its follower and the scroll
 * view above it. OnPointerDown picks the scroll view for the whole gesture, or none under an
 * active onboarding overlay, and OnPointerUp lets go of it.
 */
#include "engine/ui/controls/ScrollView.h"
#include "game/onboarding/HintTrigger.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {
namespace {

bool IsOverlayActive() {
    return OnboardingOverlay::I && OnboardingOverlay::I->IsActive();
}

/// Hands the event to each of the receivers that exists and handles its kind.
template <class Handler, class... Receiver>
void HandOn(void (Handler::*call)(const PointerEvent&), const PointerEvent& event, const Ref<Receiver>&... receivers) {
    for (Handler* handler : {dynamic_cast<Handler*>(receivers.Get())...}) {
        if (handler) {
            (handler->*call)(event);
        }
    }
}

}  // namespace

void CustomButton::OnPointerDown(const PointerEvent& event) {
    Pressed(true, invokeOnDown);
    scrollView = IsOverlayActive() ? nullptr : object->GetInParents<ScrollView>();
    HandOn(&HintTrigger::OnPointerDown, event, hintTrigger);
    HandOn(&PressHandler::OnPointerDown, event, followerButton, scrollView);
}

void CustomButton::OnPotentialDrag(const PointerEvent& event) {
    HandOn(&DragHandler::OnPotentialDrag, event, followerButton, scrollView);
}

void CustomButton::OnBeginDrag(const PointerEvent& event) {
    Pressed(false);
    // The overlay has come up since the press. The scroll view saw that press, so it gets a
    // release to match and is then left out of the drag.
    if (IsOverlayActive()) {
        HandOn(&PressHandler::OnPointerUp, event, std::exchange(scrollView, nullptr));
    }
    HandOn(&DragHandler::OnBeginDrag, event, followerButton, scrollView);
}

void CustomButton::OnDrag(const PointerEvent& event) {
    HandOn(&HintTrigger::OnDrag, event, hintTrigger);
    // An overlay that appears in mid-drag halts the scrolling, but the reference stays for
    // OnEndDrag.
    HandOn(&DragHandler::OnDrag, event, followerButton, IsOverlayActive() ? nullptr : scrollView);
}

// A scroll view that has seen a gesture begin always sees it end, whatever has come up meanwhile.
void CustomButton::OnEndDrag(const PointerEvent& event) {
    HandOn(&DragHandler::OnEndDrag, event, followerButton, scrollView);
}

void CustomButton::OnPointerUp(const PointerEvent& event) {
    // With invokeOnDown the tap was already completed by the press. After a drag the button is no
    // longer pressed, so this call changes nothing and no tap follows.
    Pressed(false, !invokeOnDown && !event.interrupted);
    HandOn(&HintTrigger::OnPointerUp, event, hintTrigger);
    HandOn(&PressHandler::OnPointerUp, event, followerButton, std::exchange(scrollView, nullptr));
}

}  // namespace vantorel
