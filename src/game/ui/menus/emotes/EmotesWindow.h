#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class Emote;
class EmoteButtonMenu;
class Grid;
class ScrollView;
class ToggleGroup;

/// Lets the player choose the emotes for a match: a row of slots above the unlocked emotes and the locked ones.
class EmotesWindow final : public Window<EmotesWindow> {
public:
    void Describe(Fields& fields) override;

    /// A tap beside the window leaves it open.
    void OnClick(const PointerEvent&) override {}

    /// Builds the buttons, one each tenth of a second, and then closes the window.
    Routine Init();
    void UnlockEmote(Emote& emote);
    void ResizeLists();

    const std::vector<Ref<EmoteButtonMenu>>& Slots() const { return selectedEmotes; }

private:
    using Buttons = std::vector<Ref<EmoteButtonMenu>>;

    void Create() override;
    void Start() override;

    void OnSlotChanged(int from, int to);
    void OnEmoteChosen(int from, int to);
    void OnOpenedOrClosed(bool opened);

    Ref<ToggleGroup> selectedEmotesGroup;
    Ref<ToggleGroup> allEmotesGroup;
    Ref<Object> lockedEmotesList;
    Ref<ScrollView> scrollRect;
    Ref<EmoteButtonMenu> emoteButtonTemplate;

    Ref<Grid> ownedEmotesLayout;
    Ref<Grid> lockedEmotesLayout;
    Buttons selectedEmotes;
    Buttons allEmotes;
    Buttons ownedEmotes;
    Buttons lockedEmotes;
};

}  // namespace vantorel
