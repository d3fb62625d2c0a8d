#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Asks whether to leave the game.
class ApplicationQuitWindow final : public Window<ApplicationQuitWindow> {
public:
    void Describe(Fields& fields) override;

private:
    void Create() override;

    Ref<CustomButton> quitButton;
};

}  // namespace vantorel
