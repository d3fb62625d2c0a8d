#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "game/match/MatchController.h"

namespace vantorel {

class Emote;
class EmoteBubble;
class EmoteButtonGame;
class Image;
class LargeButton;
class MiddleButton;

/// The bar below a match. Its pages ride on its rectangle, which grows from the screen's bottom edge to make room for
/// the result table. It also reports each round's scores to that table.
class BottomBarGame final : public Component {
public:
    enum class Pages { Main, Settings, Emotes };

    static inline Ref<BottomBarGame> I;

    /// With the bar's height, in each frame in which it changes.
    static inline Event<float> OnExpanding;

    void Describe(Fields& fields) override;

    // The height. No `done` is called from inside these.

    /// Collapses the bar at once and prepares it for a round.
    void Reload(std::function<void()> done = {});
    void ExpandFullscreen(std::function<void()> done = {});
    void ExpandResult(bool expand, bool fullScreen, bool fast, std::function<void()> done = {});
    /// A late tap must not undo the loading screen's own expansion, which would never hand over to the next round.
    void ExpandButtonPressed() {
        if (EnableInteraction) {
            ExpandResult(!expanded, false, false);
        }
    }

    // The pages

    void SetPage(Pages page);

    /// At the player's wish, which may be refused.
    void Pause(bool pause);
    void Pause();
    void Unpause();

    /// Dims the course behind a lesson's text.
    void ToggleGameplayOverlay(bool active);

    /// The player's ball is 0, and the opponents follow.
    void DisplayEmote(const Emote& emote, int ballIndex);

    void SetOpponentResult(const OpponentController& opponent);
    void SetOpponentResult();

    Pages Page = Pages::Main;

    /// Off from the moment a loading screen comes up until its round is shown.
    bool EnableInteraction = false;

    /// The height that shows the result table.
    float ExpandedHeight = 0;

    /// What the bar has lost of its authored height by being laid out.
    float SafeAreaOffset = 0;

    /// Covers the course in a pause.
    Ref<Object> overlay;

    /// By ball.
    std::array<Ref<EmoteBubble>, MatchController::SPAWN_COUNT> emotes;

    Event<> OnPageChanged;

    /// These two as the movement begins.
    Event<bool> OnExpanded;
    Event<> OnExpandedFullscreen;

private:
    void Create() override;
    void Start() override;

    void Init();
    void WireButtons();
    void ListenToRound();
    void OnGameLevelLoaded();
    void OnBallShot();
    void OnPullForceChanged(int force);
    void OpenQuitWindow() const;
    Routine SetPlayerResult();

    /// In seconds.
    float expandSpeed = 0.4f;

    /// Takes taps, and shows its handle, only while there is a result to show.
    Ref<Object> expandButtonOverlay;
    Ref<Object> expandArrow;
    std::array<Ref<Object>, static_cast<std::size_t>(Pages::Emotes) + 1> bottomBarPages;
    std::vector<Ref<Image>> overlays;

    Ref<MiddleButton> mainEmotesButton;
    Ref<MiddleButton> mainSettingsButton;
    Ref<MiddleButton> settingsExitButton;
    Ref<MiddleButton> settingsCloseButton;
    Ref<MiddleButton> emotesCloseButton;
    Ref<LargeButton> settingsVibrationsButton;
    Ref<LargeButton> settingsMusicButton;
    Ref<LargeButton> settingsSoundsButton;
    std::vector<Ref<EmoteButtonGame>> emoteButtons;

    bool expanded = false;
    Tween expandTween;
};

}  // namespace vantorel
