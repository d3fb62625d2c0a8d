/*
 * Covers the game with a spinning indicator and turns a failure into one call of the caller's
 * function. The overlay has to be on before ShowError, since switching it on closes the dialog and
 * ShowError does not switch it on.
 */
#include "game/ui/toolkit/overlays/LoadingOverlay.h"

#include "engine/scene/GameTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {
namespace {

constexpr float FADE_SECONDS = 0.25f;

}  // namespace

REGISTER_COMPONENT(LoadingOverlay);

void LoadingOverlay::Describe(Fields& fields) {
    fields.Add("indicatorRotationSpeed", indicatorRotationSpeed);
    fields.Require("indicator", indicator);
    fields.Require("dialog", dialog);
    fields.Require("dialogText", dialogText);
    fields.Require("retryButton", retryButton);
    fields.Require("cancelButton", cancelButton);
}

void LoadingOverlay::Create() {
    I = this;
    retryButton->OnTap.Subscribe(this, [this] { Answer(true); });
    cancelButton->OnTap.Subscribe(this, [this] { Answer(false); });
    SetActive(false);
}

void LoadingOverlay::Update() {
    const float degrees = -indicatorRotationSpeed * GameTime::I->Delta();
    // Normalizing keeps rounding errors from piling up over many frames.
    indicator->rotation = glm::normalize(indicator->rotation * AngleAxis(degrees, FORWARD));
}

void LoadingOverlay::SetActive(bool active) {
    // A repeated call must neither restart the fade nor close an open dialog.
    if (object->IsActive() == active) {
        return;
    }
    object->SetActive(active);
    if (active) {
        auto& canvasGroup = object->GetOrAdd<CanvasGroup>();
        canvasGroup.alpha = 0;
        TweenFade(&canvasGroup, 1, FADE_SECONDS);
        dialog->SetActive(false);
    }
}

void LoadingOverlay::ShowError(std::string text, std::function<void(bool)> closed) {
    onClose = std::move(closed);
    dialogText->text = std::move(text);
    dialog->SetActive(true);
}

void LoadingOverlay::Answer(bool retry) {
    dialog->SetActive(false);
    // The overlay is already on for a retry, so this changes nothing then; a cancel switches it
    // off before the callback runs.
    SetActive(retry);
    // Taken out first, since it may well show the next error.
    if (const auto closed = std::exchange(onClose, {})) {
        closed(retry);
    }
}

}  // namespace vantorel
