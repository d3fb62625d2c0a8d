/*
 * Takes a window through opening and closing, with SetActive() as the gate that drops repeated
 * requests and respects KeepOpen. Open() and Close() keep IsOpened and the shared list in step,
 * start the animation and then raise OnOpened. A window that does not start closed counts as open
 * from Create() on, and Start() closes it without an event.
 */
#include "game/ui/toolkit/windows/WindowBase.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/sound/SoundController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

// The panel grows from 1 to 2 while it fades out, whereas it opens from 0 to 1.
constexpr float CLOSED_SCALE = 2;

}  // namespace

void WindowBase::Describe(Fields& fields) {
    fields.Add("startClosed", startClosed);
    fields.Add("animated", animated);
    fields.Add("fadeTime", fadeTime);
    fields.Add("closeButton", closeButton);
    fields.Add("animSequencer", animSequencer);
    fields.AddHandler("Open", [this] { SetActive(true); });
    fields.AddHandler("Close", [this] { SetActive(false); });
}

void WindowBase::SetActive(bool active) {
    if (active && !IsOpened) {
        Open();
    } else if (!active && IsOpened && !KeepOpen) {
        Close();
    }
}

void WindowBase::OnClick(const PointerEvent& event) {
    // A press on the panel or one of its children has another target and leaves the window open.
    if (event.pressed == object && CanBeDismissed()) {
        SoundController::I->PlaySound(Enums::Sounds::ClickClose);
        SetActive(false);
    }
}

void WindowBase::OnBackButtonPressed() {
    if (CanBeDismissed()) {
        SetActive(false);
    }
}

CustomButton* WindowBase::GetCloseButton() const {
    return closeButton;
}

void WindowBase::Create() {
    // A window that starts closed has no silent first closing, so its first Close() already raises
    // the event.
    firstCloseDone = startClosed;
    canvasGroup = &object->GetOrAdd<CanvasGroup>();
    OnOpened.Subscribe(this, [this](bool opened) { OnboardingController::I->WindowOpened(this, opened); });
    IsOpened = true;
    if (!startClosed) {
        // One that starts closed is left out here because Open() adds it, and it would otherwise
        // be listed twice.
        SharedWindowManager::OpenedWindows.emplace_back(this);
    }
}

void WindowBase::Start() {
    if (!startClosed) {
        SetActive(false);
    }
    if (closeButton) {
        closeButton->TapSound = Enums::Sounds::ClickClose;
        closeButton->OnTap.Subscribe(this, [this] { SetActive(false); });
    }
}

// The list must not keep a window that is gone, as the back key and OpenedWindowNames() use its
// entries.
void WindowBase::Destroyed() {
    std::erase(SharedWindowManager::OpenedWindows, this);
}

void WindowBase::CloseOnRequest() {
    SharedWindowManager::CloseRequest.Subscribe(this, [this] { SetActive(false); });
}

void WindowBase::Open() {
    if (!canvasGroup) {
        // It is created by this very opening, which its start step must not undo.
        startClosed = true;
        canvasGroup = &object->GetOrAdd<CanvasGroup>();
    }
    // For a window opened for the first time this runs Create(), which subscribes to OnOpened in
    // time for the event below.
    object->SetActive(true);
    SharedWindowManager::OpenedWindows.emplace_back(this);
    AnimateIn();
    IsOpened = true;
    OnOpened.Raise(true);
}

void WindowBase::Close() {
    IsOpened = false;
    std::erase(SharedWindowManager::OpenedWindows, this);
    AnimateOut();
    // This has to follow AnimateOut(), which still needs to see that the first closing is not
    // done.
    if (std::exchange(firstCloseDone, true)) {
        OnOpened.Raise(false);
    }
}

// Both animations run in real time, so that a window can come and go while the game is paused.
void WindowBase::AnimateIn() {
    // The menu behind holds still while the window fades in over it, not while it fades out and the menu comes back.
    canvasGroup->stillBehind = animated && !animSequencer;
    if (!animated) {
        canvasGroup->alpha = 1;
    } else if (animSequencer) {
        animSequencer->Play("In");
    } else {
        Object& panel = object->Child(0);
        // Reopening during a fade-out must also drop the Hide() at its end, which would switch the
        // window off again. The fade then starts from nothing, not from where the old one stood.
        sequence.Kill();
        canvasGroup->interactable = true;
        canvasGroup->alpha = 0;
        panel.scale = Vec3(0);
        sequence = Sequence(this)
                       .Unscaled()
                       .Append(TweenFade(canvasGroup, 1, fadeTime).Ease(Ease::OutQuart))
                       .Join(TweenScale(&panel, 1, fadeTime).Ease(Ease::OutCubic));
    }
}

void WindowBase::AnimateOut() {
    canvasGroup->stillBehind = false;
    if (!animated) {
        canvasGroup->alpha = 0;
        object->SetActive(false);
    } else if (animSequencer) {
        animSequencer->Play("Out");
        // The first closing does not wait for "Out" to hide the window.
        if (!firstCloseDone) {
            object->SetActive(false);
        }
    } else {
        sequence.Kill();
        // Blocks input during the fade-out and makes CanBeDismissed() false, so a further tap on
        // the backdrop plays no second closing sound.
        canvasGroup->interactable = false;
        sequence = Sequence(this)
                       .Unscaled()
                       .Append(TweenFade(canvasGroup, 0, fadeTime).Ease(Ease::OutQuart))
                       .Join(TweenScale(&object->Child(0), CLOSED_SCALE, fadeTime).Ease(Ease::OutCubic))
                       .OnComplete(this, &WindowBase::Hide);
    }
}

void WindowBase::Hide() {
    canvasGroup->interactable = true;
    object->SetActive(false);
}

bool WindowBase::CanBeDismissed() const {
    return canvasGroup->interactable && closeButton && closeButton->GetObject().IsActiveInHierarchy();
}

}  // namespace vantorel
