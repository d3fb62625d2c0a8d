#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/match/GameController.h"

namespace vantorel {

class CanvasGroup;
class EquipmentCard;
class Image;
class Label;
class LoadingScenery;
class Podium;
class ProgressBar;
class Result;

/// The screen between everything else: the intro, the wait before each round, the panel with the scores during a round,
/// and the results. Each topic below has its file in loading/.
class Loading final : public Component {
public:
    using GameState = GameController::GameState;

    /// A later one outranks an earlier one.
    enum class PauseReason { None, ConnectionLost, DownloadUpdate, NotEnoughSpace, NewVersion };
    enum class ResultState { Off, Score, Gems, Clubs };

    static inline Ref<Loading> I;

    void Describe(Fields& fields) override;

    /// Hides the screen and changes the music.
    void Close();

    // ---- Intro

    void LoadMenu(bool skipIntro);

    /// The intro is playing or paused.
    bool IsLoadingActive() const { return loadingSequence.IsActive(); }
    void PauseLoading(PauseReason reason);

    /// Only for the reason that it is paused for.
    void ContinueLoading(PauseReason reason);

    /// With -1 the bar follows the menu's load.
    void UpdateProgress(int progress);

    // ---- Content update

    int GetCurrentFakeDownloadPart(float progress) const;
    float GetTotalFakeProgressUntilPart(int partIndex) const;

    // ---- Match

    /// `state` is the one that has just ended. `loadingStarted` is called once the screen covers the course.
    void ShowLevelLoading(GameState state, std::function<void()> loadingStarted = {});
    bool IsLastLevel(GameState state) const;

    /// Player 0 is the player, and the opponents follow.
    void SetScore(int round, int player, int score, float time, int gems, bool timedOut);
    void AddPlayerShots(int round);
    void SetPlayer();
    void SetOpponents();
    Result* GetResult() const;

    /// Once a round, as its course is uncovered.
    Event<> levelPresented;

    // ---- Results

    void Button_ProgressState();
    void FinishResult();

    /// Hands the player's ball over to the menu.
    void FinishLoadingFromGame();
    void CoinsLevelEnded();

    ResultState resultState = ResultState::Off;

private:
    void Create() override;
    void Start() override;

    Routine PresentLevel();

    Sequence loadingSequence;
};

}  // namespace vantorel
