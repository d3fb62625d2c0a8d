/*
 * Shows and hides the banner through its opacity and an animator flag, without switching the
 * object off; creation publishes the instance and leaves it hidden.
 */
#include "game/ui/toolkit/overlays/NoInternetOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace vantorel {

REGISTER_COMPONENT(NoInternetOverlay);

void NoInternetOverlay::Describe(Fields& fields) {
    fields.Require("animator", animator);
}

void NoInternetOverlay::Create() {
    I = this;
    Hide();
}

void NoInternetOverlay::SetShown(bool shown) {
    object->GetOrAdd<CanvasGroup>().alpha = shown ? 1 : 0;
    animator->SetBool("anim", shown);
}

}  // namespace vantorel
