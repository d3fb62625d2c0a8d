#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Asks whether the player really wants to leave the match.
class QuitWindow final : public Window<QuitWindow> {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void Leave();

    Ref<CustomButton> leaveButton;
};

}  // namespace vantorel
