#pragma once

#include <array>
#include <functional>

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/match/MatchController.h"

namespace vantorel {

class HintTrigger;
class Image;
class Label;
class SequencePlayer;

/// Shows the round's shots, the match's gems, and either the player's live position or the visible countdown.
class Counter final : public Component {
public:
    static inline Ref<Counter> I;

    void Describe(Fields& fields) override;

    void Reset();

    /// Ignored while a countdown runs.
    void StartCountdown(std::function<void()> onCountdownDone);

    /// The countdown's callback is not called.
    void StopCountdown();

    int SecondsLeft() const { return secondsLeft; }
    void SetSecondsLeft(int value);

    /// A tick that falls while this is set is lost.
    bool CountdownPaused = false;

    Event<> CountdownStarted;
    Event<> CountdownUpdated;

private:
    /// A wing that slides out from behind the dial.
    struct InfoPanel {
        void Describe(Fields& fields);
        void SetOpen(bool open, float seconds);

        Ref<Object> panel;
        Ref<Label> text;
        Ref<HintTrigger> hint;
        float openWidth = 0;
        Tween tween;
    };

    void Create() override;
    void Start() override;

    void ListenToOpponents();
    void OnGracePeriodEnded();

    /// Waits a moment, so that every other listener of the same event has had its turn.
    void Schedule(void (Counter::*update)());
    void UpdateShots();
    void UpdateGems();
    void UpdatePosition();
    void UpdateRightPanel();

    /// From 0 for the first.
    int LivePosition() const;
    float ShareLeftAfter(int used) const;
    Routine Countdown(std::function<void()> onCountdownDone);

    Ref<SequencePlayer> lefttextAnim;
    Ref<SequencePlayer> centerAnim;
    Ref<SequencePlayer> titleAnim;
    float panelAnimationSpeed = 0.25f;
    int segments = 10;
    Ref<Image> blueFill;
    Ref<Image> redFill;
    Ref<Label> titleText;
    Ref<Label> subtitleText;
    InfoPanel leftPanel;
    InfoPanel rightPanel;
    Ref<Object> gemIcon;
    Ref<Object> coinIcon;
    Ref<Object> gemWarning;

    int secondsLeft = GameController::TIMEOUT_PERIOD;
    bool timerStarted = false;
    RoutineHandle timer;
    Tween gemsPulse;

    /// Over all rounds of the match.
    std::array<int, MatchController::OPPONENT_COUNT> opponentShots{};
};

}  // namespace vantorel
