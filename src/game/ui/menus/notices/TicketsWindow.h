#pragma once

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class UILabel;

/// The way into a match for a game with tickets. Matches are free, so it counts none and nothing opens it.
class TicketsWindow final : public Window<TicketsWindow> {
public:
    void Describe(Fields& fields) override;

private:
    void Create() override;
    void Start() override;

    void Play();

    Ref<UILabel> coinsLabel;
    Ref<CustomButton> playButton;
    Ref<CustomButton> refillButton;
};

}  // namespace vantorel
