#pragma once

#include <functional>
#include <string>

#include "engine/animation/Sequence.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Animator;
class CanvasGroup;
class Counter;
class InterfaceParticles;
class Label;
class SequencePlayer;

/// Runs the announcer, the ball ring and the fades of a match, and leads from start-up to the menu or onto a course.
class UIController final : public Component {
public:
    static inline Ref<UIController> I;

    void Describe(Fields& fields) override;

    // The announcer

    /// Says "Ready" and "Start", and with that starts the round.
    Routine ShowStartLevelUI(bool skipAnnouncer);

    /// Says so if the player's club is boosted on this course.
    Routine ShowStartedUI();
    void ShowOutOfMoves();

    // The visible countdown

    void StartCountdown(std::function<void()> onCountdownDone);
    void StopCountdown();
    void PauseCountdown();
    void ContinueCountdown();

    // The ball ring

    void RestartGameUI();
    void ContinueAfterReset();
    bool HideBallRing() const { return hideBallRing; }
    void SetHideBallRing(bool value);
    bool IsBallRingShown() const;

    // The fades, in seconds

    void TriggerPortalAnimation(float delay);
    void TriggerBallRewindAnimation(float halfDuration);

    // The ways into the game

    /// Opens the menu, or resumes the lesson that a new player is in.
    void EnterGame();
    void OnMainMenuSelected(bool skipIntro);
    void OpenLevelSelect();
    void OnLevelSelected(const std::string& levelName);

    // The developers' panels

    void HideDevelopMenu();
    void SetIngameDevelopMenuActive(bool active);
    void ToggleDevelopMenu();
    bool IsClubTestingUIActive() const;

    Ref<Object> ballRing;
    Ref<Counter> counter;

    /// From "Start" until the next course begins to load.
    bool levelStartCountdownDone = false;
    Event<> levelStartCountdownDoneEvent;

private:
    void Create() override;
    void Start() override;

    void ListenToBall();
    void ListenToCourses();
    void OnGameLevelFailed();
    void OnLevelPresented();
    Routine ShowShotDistance();

    void Announce(std::string text);
    void AnnounceBriefly(std::string text);

    /// Sends an announcement out, unless a later one has taken its place.
    void Withdraw(const std::string& text);
    void OnBallInHole();
    void BeginRound();

    void SetBallRingShown(bool shown);
    void PlaceBallRing();
    void PlaceAndShowBallRing();
    void OnBallWentIdle();
    void OnAimEnd(bool didShoot);
    void OnCameraMoved();
    bool IsBallRingMissing() const;
    void FixBallRingPosition();
    Routine WatchBallRing();
    Routine FixMissingBallRing();

    Ref<SequencePlayer> resultUIAnimator;
    Ref<Label> shotsText;
    Ref<Object> toggleDevelUIButton;
    Ref<Label> matchmakingDevelText;
    Ref<Animator> ballRingAnimator;
    Ref<Object> developMenu;
    Ref<Object> ingameDevelopMenu;
    Ref<Object> menuBackground;
    Ref<Object> clubTestingUI;
    Ref<Object> levelSelectUI;
    Ref<Label> distanceText;
    Ref<CanvasGroup> portalCanvasGroup;
    Ref<CanvasGroup> rewindBallCanvasGroup;
    Ref<InterfaceParticles> boostedParticles;

    bool hideBallRing = false;
    RoutineHandle clearAnnouncement;
    RoutineHandle shotDistance;
    Sequence portalFade;
    Sequence rewindFade;
};

}  // namespace vantorel
