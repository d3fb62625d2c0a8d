#pragma once

#include <array>

#include "engine/render/flat/Sprite.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class Image;
class Label;
class SequencePlayer;
class UIClock;
class UILabel;

/// Lets the player pay coins so that the level machine picks more courses of one world.
class LevelEntryWishWindow final : public Window<LevelEntryWishWindow> {
public:
    void Describe(Fields& fields) override;

    /// The world that is shown, among the open ones.
    char ShownElement() const;

private:
    void Create() override;
    void Start() override;

    void OnWindowOpened(bool opened);
    void Browse(int step);
    void Activate(bool hasCoins);
    void UpdateElement();
    void UpdateScreen();
    int IndexOfWish() const;

    Ref<UILabel> uiLabel;
    Ref<UIClock> uiClock;
    Ref<Image> background;
    std::array<Sprite, 2> backgrounds;
    Ref<Image> icon;
    Ref<Label> elementName;
    Ref<Label> title;
    Ref<CustomButton> previousButton;
    Ref<CustomButton> nextButton;
    Ref<CustomButton> activateButton;
    Ref<SequencePlayer> anim;

    int elementIndex = 0;
};

}  // namespace vantorel
