#pragma once

#include <array>
#include <functional>

#include "game/data/Host.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class HintTrigger;
class Image;
class Label;
class UIBooster;

/// Celebrates a world that the player has just opened, with the booster time that came with it. Closing it completes
/// the claim that opened it.
class NewElementWindow final : public Window<NewElementWindow> {
public:
    void Describe(Fields& fields) override;

    /// `claimed` runs when the window closes, however it closes.
    void Init(char element, const BoosterMinutes& boosters, std::function<void()> claimed);

    /// Only the claim button and the back key close it.
    void OnClick(const PointerEvent&) override {}

private:
    void Create() override;
    void Start() override;

    Ref<Image> background;
    Ref<Image> elementIcon;
    Ref<Label> elementNameText;
    Ref<CustomButton> claimButton;
    Ref<Object> rewards;
    Ref<Object> crownIcon;
    Ref<Object> emotesIcon;
    std::array<Ref<UIBooster>, 3> boosters;
    Ref<HintTrigger> elementHint;
    std::function<void()> onClaimed;
};

}  // namespace vantorel
