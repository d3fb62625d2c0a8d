#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class LevelComponentsContainer;

/// Runs a round on the loaded course: its clock, its countdowns, the grace period, pauses and the long-roll rewind.
class LevelController final : public Component {
public:
    static inline Ref<LevelController> I;

    void Describe(Fields& fields) override;

    /// Seconds since the round started, without its pauses: the time base of recording and playback.
    float GetRoundGameplayTime() const;

    /// Without the time scale a pause holds only the replays and the clocks of the round.
    void Pause(bool useTimeScale);
    void Unpause(bool useTimeScale);
    void TogglePause();

    void StartCountdown();
    void StopCountdown();
    void LeaveLevel();
    void StopLevelStartCountdown();

    /// Lets a directly chosen course be played again after its ball was holed.
    void ReopenRound();

    int GetOpponentsInHoleNumber() const;

    /// Makes the flyover end where the play camera will stand.
    void UpdateFlyoverFinalPosition();

    Ref<LevelComponentsContainer> currentLevelComponents;

    /// In game time.
    double roundTimeStart = 0;
    float pauseDuration = 0;
    bool playingRound = false;
    bool roundTimedOut = false;
    bool playerInHole = false;
    bool didGracePeriodEnd = false;
    bool countdownRunning = false;
    bool paused = false;

    Event<> gracePeriodEnded;

private:
    void Create() override;
    void Start() override;
    void Update() override;

    void OnGameLevelStartedLoading();
    void OnGameLevelLoaded(LevelComponentsContainer& level);
    void OnGameLevelPresented();
    void OnFlyoverAnimationStart();
    void OnFlyoverAnimationFinished();
    void OnLevelStartCountdownDone();
    void OnBallInHole();
    void OnBallStartedMoving();

    void StartObstacles();
    void UpdateInvisibleCountdown();
    void RewindAfterLongRoll();
    void UpdateFourPlayersInHole();
    void TimeOut();
    Routine GracePeriod();
    Routine TriggerFirstTutorialOpponents();

    // In seconds.
    float invisibleCountdownDuration = 90;
    float rewindBallTimeThreshold = 15;

    double startedMovingTime = 0;
    RoutineHandle levelStartCountdownCor;
    RoutineHandle gracePeriod;
};

}  // namespace vantorel
