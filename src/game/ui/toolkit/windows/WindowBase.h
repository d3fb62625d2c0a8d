#pragma once

#include "engine/animation/Sequence.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

class CanvasGroup;
class CustomButton;
class SequencePlayer;

/// How every pop-up opens and closes; derive from Window<T>. Its object is the backdrop, and the first child the panel.
class WindowBase : public Component, public ClickHandler {
public:
    void Describe(Fields& fields) override;

    /// Opens or closes.
    void SetActive(bool active);

    /// A tap on the bare backdrop and the back key close the window, but only while its close button shows.
    void OnClick(const PointerEvent& event) override;
    virtual void OnBackButtonPressed();

    /// Such a window is refused while the content environment is Local.
    virtual bool NeedsOnlineServices() const { return false; }

    CustomButton* GetCloseButton() const;

    /// Changes before the animation runs.
    bool IsOpened = false;

    /// While set, every request to close is ignored.
    bool KeepOpen = false;

    /// With true after each opening, and with false after each closing but the one at the start.
    Event<bool> OnOpened;

protected:
    void Create() override;
    void Start() override;
    void Destroyed() override;

    /// For a start step: makes the window give way when a match begins to load.
    void CloseOnRequest();

    /// Lies switched off until it is first opened. Any other window is created with its scene and then closes itself.
    bool startClosed = false;

    /// Off, it shows and hides at once.
    bool animated = true;
    float fadeTime = 0.25f;
    Ref<CustomButton> closeButton;

    /// Plays "In" and "Out" in place of the built-in animation. "Out" must hide the window itself.
    Ref<SequencePlayer> animSequencer;
    Ref<CanvasGroup> canvasGroup;

private:
    void Open();
    void Close();
    void AnimateIn();
    void AnimateOut();
    void Hide();
    bool CanBeDismissed() const;

    bool firstCloseDone = false;
    Sequence sequence;
};

}  // namespace vantorel
