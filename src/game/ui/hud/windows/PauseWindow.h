#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// A pause as a dialog: go on, or leave for the menu.
class PauseWindow final : public Window<PauseWindow> {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void Continue();
    void AskToQuit();

    Ref<CustomButton> continueButton;
    Ref<CustomButton> menuButton;
};

}  // namespace vantorel
