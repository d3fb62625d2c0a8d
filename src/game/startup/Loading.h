#pragma once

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
class Image;
class Label;
class LoadingScenery;
class Podium;
class ProgressBar;
class Result;
class SequencePlayer;
struct ReplayV1;

/// The screen between everything else: the intro, the wait before each round, the panel with the scores during a round,
/// and the results. Each topic below has its file in loading/.
class Loading final : public Component {
public:
    using GameState = GameController::GameState;

    /// A later one outranks an earlier one.
    enum class PauseReason { None, ConnectionLost, DownloadUpdate, NotEnoughSpace, NewVersion };
    enum class ResultState { Off, Score, Gems, Clubs };

    static constexpr int FULL_PROGRESS = 100;

    static inline Ref<Loading> I;

    void Describe(Fields& fields) override;

    /// Hides the screen and changes the music.
    void Close();

    // ---- Intro

    void LoadMenu(bool skipIntro);

    /// The intro is playing or paused.
    bool IsLoadingActive() const { return loadingSequence.IsActive(); }

    /// Also while it waits for the menu, and as it fades out.
    bool IsIntroShown() const;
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
    /// A named share of a download.
    struct DownloadPart {
        float percent;
        std::string partName;
    };

    void Create() override;
    void Start() override;

    /// Over the whole screen, where it also stops the pointer.
    void CoverScreen();
    void SetBackgroundHeight(float height);
    void ShowPage(const Object& page);
    void CancelPendingSteps();

    /// Fades the screen out while the menu's ball takes over from the player's.
    void HandOverBall(std::function<void()> done);

    // Intro
    void PrepareScreenForIntroLoading();
    void PlayIntro();
    void OnIntroBegun();
    void OnLogoShown();
    void CheckConnection();
    void PassUpdateGate();
    void OnIntroEnded();
    void RequestMenu();
    void OnLevelLoadingProgress(const std::string& levelName, int progress);
    void OnLevelLoaded(const std::string& levelName);
    Routine FinishLoading();
    void StartTutorial();
    void OnMenuShown();

    // Content update
    void InitDownloadFakeParts();
    void OnCheckForUpdateComplete(bool willUpdate);
    void OnUpdateProgress(float progress);
    void UpdateComplete(bool success);

    // Match
    void PrepareScreenForLevelLoading(GameState state);
    void PrepareFirstRound();
    void PrepareNextRound(GameState state);
    void ChooseHint();
    void OnBarExpanded(GameState state, const std::function<void()>& loadingStarted);
    Routine StartAnimation(GameState state);
    Routine DropBalls(bool oneByOne);
    void ShowPlayerCount(int found);
    Routine WaitForOpponents();
    void PrepareScreenForGameplay();
    void OnBarExpanding(float height);
    void OnGameLevelLoaded();
    void SetOpponent(int index, std::shared_ptr<const ReplayV1> replay);

    // Results
    void PreparePodium();
    void LeaveScoreStep();
    void LeaveGemsStep();
    void OpenFinalResult() const;

    // In seconds.
    float animationSpeed = 0.5f;
    float logoDisplayLength = 1;
    float minBallsHangtimeFirst = 0.5f;
    float minBallsHangtime = 3;

    /// A match whose opponents take longer than this is given up.
    float maxOpponentsWait = 30;
    int fakeLoadingPercentage = 80;

    /// The whole screen. It is an object apart, so that switching it off ends nothing here.
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> background;
    Ref<LoadingScenery> scenery;

    /// What shows from the launch until the intro begins.
    Ref<Object> overlay;
    Ref<Object> initialLoadingScreen;
    Ref<Image> quillmereLogo;

    /// "Maker" dims the screen for the maker's logo, and "Title" brings in the game's.
    Ref<SequencePlayer> introAnim;
    Ref<ProgressBar> progressBar;
    Ref<Label> loadingGameText;

    Ref<Object> gameLoadingScreen;
    Ref<Object> gameLoadingScreenFirst;
    Ref<Object> gameLoadingScreenNext;
    Ref<Label> playerLoadingText;
    Ref<Label> playerCountText;
    Ref<CanvasGroup> hintCanvasGroup;
    Ref<Label> loadingHintText;
    Ref<Result> resultTable;
    Ref<CanvasGroup> resultTableHeader;
    Ref<Label> resultText;

    /// Points at the result text in the lessons' matches.
    Ref<Object> resultHand;
    Ref<Podium> finalResult;
    Ref<Object> continueButton;

    std::vector<DownloadPart> downloadFakeParts;
    int realProgress = 0;
    int fakeProgress = 0;
    bool menuRequested = false;
    bool finishedLoading = false;
    bool finishedAnimating = false;

    /// The intro has been played again over a menu that was already there.
    bool gameReloaded = false;
    Sequence loadingSequence;
    PauseReason loadingPauseReason = PauseReason::None;

    /// The rounds whose players the table shows.
    std::vector<std::shared_ptr<const ReplayV1>> opponents;
    bool enableBackgroundExpanding = false;

    /// The steps toward the menu or a course that are under way.
    RoutineHandle pendingRoutine;
    Sequence pendingFade;
};

}  // namespace vantorel
