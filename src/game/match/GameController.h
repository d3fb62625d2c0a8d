#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace vantorel {

/// Moves a match from round to round, and counts the player's shots and gems.
class GameController final : public Component {
public:
    enum class GameState {
        Menu,
        LoadingFirst,
        PlayingFirst,
        LoadingSecond,
        PlayingSecond,
        LoadingThird,
        PlayingThird,
        Results,
        PlayingCustom,
    };

    static constexpr int LEVEL_COUNT = 3;

    /// Also the score of a ball that does not reach the hole.
    static constexpr int MAX_SHOTS = 10;
    static constexpr int MAGNET_ONBOARDING_MOVES = 10;

    /// The seconds of the visible countdown.
    static constexpr int TIMEOUT_PERIOD = 10;

    static inline Ref<GameController> I;

    static int GetCurrentRoundIndex();

    void Describe(Fields& fields) override;

    bool IsGameStateLoading() const;
    bool IsPlayingCustom() const { return gameState == GameState::PlayingCustom; }
    int GetRoundShots() const { return shots.at(GetCurrentRoundIndex()); }

    void PlayerStartedMatch();
    void OnboardingSpecialLevelStart();
    void GameLevelSelectedDirectly();
    void PlayerClaimedRewards();
    void LeaveMatch();

    /// Leaves the match for the menu and shows the connection notice. A kick spares the lessons that cannot be left.
    void DropOutOfMatch();
    void KickFromMatch();
    void OnMatchmakingReset();

    /// Leaves the match and shows the menu.
    void ReturnToMenu();

    /// Puts the ball back on its tee. Unless a course's load is the cause, play goes on after a moment.
    void ResetGame(bool triggeredByLevelLoad);

    void OnCountdownDone();
    void OnAllPlayersInHole();
    void GracePeriodEnded();

    // For the developers' buttons

    void PlayAllTestReplays();

    /// Has a random opponent emote every few seconds, for ever.
    Routine EmoteTestingRoutine();

    /// In seconds.
    float timeoutGracePeriod = 0.5f;

    /// The player's ball is in play.
    bool playing = false;
    GameState gameState = GameState::Menu;
    std::array<int, LEVEL_COUNT> shots{};
    std::array<int, LEVEL_COUNT> gems{};

private:
    void Create() override;
    void Start() override;

    void BeginMatch(GameState state);
    void OnGameLevelStartedLoading(const std::string& name);
    void OnGameLevelPresented();
    void OnFlyoverAnimationFinished();
    void OnShootBall();
    void OnBallWentIdle();
    void OnBallInHole();
    void OnCollectGem(int value);
    void OnApplicationPause(bool isPaused);
    void OnApplicationFocus(bool hasFocus);
    void PauseForAbsence();
    void LogPauseDuration() const;
    void ToggleEmoteTesting();

    bool IsOutOfMoves() const;
    void SaveRoundScore();
    void EndRound(bool wasTimeout);
    void GoToNextStage(bool goToResult);
    Routine Transition(bool goToResult, bool wasTimeout);
    Routine ContinueAfterReset();
    Routine EndCoinsLevel();

    std::string testHoleEffect;
    std::string testTrail;
    RoutineHandle transitionRoutine;
    RoutineHandle resetRoutine;
    RoutineHandle coinsLevelEnd;
    RoutineHandle emoteTesting;

    /// In real time; negative until the app has first been left.
    double pauseStartTime = -1;
};

}  // namespace vantorel
