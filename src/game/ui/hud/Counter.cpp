/*
 * Shows the player's shots, the gems and, in the right panel, either the running countdown or the
 * live position. Events of the ball, the opponents, the hole and the gems don't redraw at once but
 * schedule an update, which works the display out anew from the current state. The countdown is a
 * routine guarded by `timerStarted`, and that flag also decides who may write the right panel's
 * text. Opponents' shots are summed here over the match, since the position compares totals and
 * not single rounds.
 */
#include "game/ui/hud/Counter.h"

#include <numeric>

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/elements/GemController.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/match/OpponentController.h"
#include "game/onboarding/HintTrigger.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/result/Result.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

// Indexed by a position that counts from 0. A position above 5 throws in UpdatePosition.
constexpr std::array POSITION_TRANSLATIONS = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};

/// Behind this position the match's gems are lost.
constexpr int LAST_POSITION_WITH_GEMS = 2;
constexpr int URGENT_SECONDS = 3;
constexpr float UPDATE_DELAY = 0.1f;
constexpr float GEMS_PULSE = 0.05f;
constexpr float GEMS_PULSE_SECONDS = 0.25f;

bool IsCoinsLevel() {
    return OnboardingController::I->Stage() == OnboardingStage::PowerupMagnet;
}

// The sum over all rounds of the match, for gems as well as shots.
int Total(const std::array<int, GameController::LEVEL_COUNT>& byRound) {
    return std::accumulate(byRound.begin(), byRound.end(), 0);
}

}  // namespace

REGISTER_COMPONENT(Counter);

void Counter::InfoPanel::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Require("text", text);
    fields.Require("hint", hint);
}

// An update may reverse a panel in mid-movement, so the running tween is dropped and the new one
// starts from the present width.
void Counter::InfoPanel::SetOpen(bool open, float seconds) {
    tween.Kill();
    tween = TweenWidth(panel, open ? openWidth : 0, seconds).Ease(Ease::Linear);
}

void Counter::Describe(Fields& fields) {
    fields.Require("lefttextAnim", lefttextAnim);
    fields.Require("centerAnim", centerAnim);
    fields.Require("titleAnim", titleAnim);
    fields.Add("panelAnimationSpeed", panelAnimationSpeed);
    fields.Add("segments", segments);
    fields.Require("blueFill", blueFill);
    fields.Require("redFill", redFill);
    fields.Require("titleText", titleText);
    fields.Require("subtitleText", subtitleText);
    fields.Require("leftPanel", leftPanel);
    fields.Require("rightPanel", rightPanel);
    fields.Require("gemIcon", gemIcon);
    fields.Require("coinIcon", coinIcon);
    fields.Require("gemWarning", gemWarning);
    fields.AddHandler("OnTap", [] { OnboardingController::I->CounterTapped(); });
}

void Counter::Reset() {
    // Opponents' shots add up over the match, so only its first round clears them.
    if (GameController::GetCurrentRoundIndex() == 0) {
        opponentShots = {};
    }
    // A countdown that ran out by itself has already cleared `timerStarted`, so StopCountdown
    // below returns early and would leave the seconds at 0.
    SetSecondsLeft(GameController::TIMEOUT_PERIOD);
    coinIcon->SetActive(IsCoinsLevel());
    gemIcon->SetActive(!IsCoinsLevel());
    leftPanel.hint->SetInteractive(!IsCoinsLevel());
    StopCountdown();
    UpdateShots();
    UpdateGems();
    UpdateRightPanel();
    rightPanel.hint->SetInteractive(false);

    // A restart keeps its shots, so the panel stays open and must not go on showing the seconds.
    Schedule(&Counter::UpdatePosition);
}

// A call during a running countdown is ignored, and its callback is dropped with it.
void Counter::StartCountdown(std::function<void()> onCountdownDone) {
    if (timerStarted) {
        return;
    }
    timerStarted = true;
    CountdownPaused = false;
    // The seconds must be full before the routine starts, as its loop ends at once when none are
    // left.
    SetSecondsLeft(GameController::TIMEOUT_PERIOD);
    timer = StartRoutine(Countdown(std::move(onCountdownDone)));
    UpdateRightPanel();
    rightPanel.hint->SetInteractive(true);
    CountdownStarted.Raise();
}

// Ends the countdown early without calling its callback. When none is running, nothing changes,
// not even the seconds.
void Counter::StopCountdown() {
    if (!timerStarted) {
        return;
    }
    timer.Stop();
    timerStarted = false;
    CountdownPaused = false;
    SetSecondsLeft(GameController::TIMEOUT_PERIOD);
    UpdateRightPanel();
}

// Called on resets as well as on each tick, so CountdownUpdated does not always mean that a second
// has passed.
void Counter::SetSecondsLeft(int value) {
    secondsLeft = value;
    rightPanel.text->text = Helper::Translate("SecondsLeft", std::to_string(value));
    lefttextAnim->Play("Tick");
    if (value <= URGENT_SECONDS) {
        centerAnim->Play();
    }
    // The red fill grows as time runs out, because the seconds left go in as the used share. With
    // 10 segments and 3 seconds left it is 0.7.
    redFill->fillAmount = ShareLeftAfter(value);
    CountdownUpdated.Raise();
}

void Counter::Create() {
    I = this;
    for (InfoPanel* side : {&leftPanel, &rightPanel}) {
        // Keeps the authored width for later openings and closes the panel in the same step. This
        // has to happen before the first SetOpen, which would otherwise have no width to open to.
        side->openWidth = std::exchange(side->panel->size.x, 0);
    }
}

void Counter::Start() {
    OnboardingController::I->OnboardingStageChanged.Subscribe(
        this, [this](std::optional<OnboardingStage> stage) { object->SetActive(stage != OnboardingStage::Controls); });
    SceneController::I->gameLevelLoaded.Subscribe(this, [this] { Schedule(&Counter::UpdatePosition); });
    ListenToOpponents();
    PlayerController::I->GetShootBallEvent().Subscribe(this, [this] {
        Schedule(&Counter::UpdateShots);
        Schedule(&Counter::UpdatePosition);
    });
    LevelController::I->gracePeriodEnded.Subscribe(this, &Counter::OnGracePeriodEnded);
    HoleController::I->ballInHole.Subscribe(this, [this] { Schedule(&Counter::UpdatePosition); });
    GemController::GemPickedUp.Subscribe(this, [this] { Schedule(&Counter::UpdateGems); });
}

void Counter::ListenToOpponents() {
    const auto& opponents = MatchController::I->opponents;
    for (std::size_t index = 0; index < opponents.size(); ++index) {
        opponents[index]->opponentInHole.Subscribe(this, [this] { Schedule(&Counter::UpdatePosition); });
        opponents[index]->opponentShot.Subscribe(this, [this, index](int shots) {
            // Shots beyond the round's limit are not counted, which matches the cap for opponents
            // who time out.
            if (shots <= GameController::MAX_SHOTS) {
                ++opponentShots.at(index);
            }
            Schedule(&Counter::UpdatePosition);
        });
    }
}

void Counter::OnGracePeriodEnded() {
    const auto& opponents = MatchController::I->opponents;
    for (std::size_t index = 0; index < opponents.size(); ++index) {
        if (opponents[index]->replayDidTimeout) {
            // A timed-out opponent is charged the rest of the round's shots: one who is four short
            // of MAX_SHOTS gets four more. The lower bound of 0 keeps a count above the limit from
            // lowering the total.
            opponentShots.at(index) += std::max(0, GameController::MAX_SHOTS - opponents[index]->currentShots);
        }
    }
    Schedule(&Counter::UpdateShots);
    Schedule(&Counter::UpdatePosition);
}

// The delay lets the event's other listeners finish first. UpdatePosition needs this after a hole,
// since BottomBarGame hands the player's score to Loading a frame after the event. Several updates
// in a row do no harm, as each starts from the current state.
void Counter::Schedule(void (Counter::*update)()) {
    Delay(UPDATE_DELAY, std::bind_front(update, this));
}

// The magnet lesson counts down the moves that are left, while other rounds count up the shots and
// show "Max" from the limit on. The blue fill shrinks with each shot in both cases.
void Counter::UpdateShots() {
    const int shots = GameController::I->GetRoundShots();
    if (IsCoinsLevel()) {
        titleText->text = std::to_string(GameController::MAGNET_ONBOARDING_MOVES - shots);
        subtitleText->text = Helper::Translate("Moves");
    } else {
        titleAnim->Play();
        titleText->text = shots >= GameController::MAX_SHOTS ? Helper::Translate("Max") : std::to_string(shots);
        subtitleText->text = Helper::Translate(shots == 1 ? "Shot" : "Shots");
    }
    blueFill->fillAmount = ShareLeftAfter(shots);
}

void Counter::UpdateGems() {
    const int gems = Total(GameController::I->gems);
    leftPanel.text->text = Helper::FormatNumber(gems);
    Object& number = leftPanel.text->GetObject();
    gemsPulse.Kill();
    // Adds to the present scale, so quick pickups build on each other: a pulse cut off at 1.02
    // jumps to 1.07. The tween then brings the number back to 1.
    number.scale += GEMS_PULSE;
    gemsPulse = TweenScale(&number, 1.0f, GEMS_PULSE_SECONDS);
    leftPanel.SetOpen(gems > 0, panelAnimationSpeed);
}

void Counter::UpdatePosition() {
    // Once the player has holed out, the result table decides the position. Until then it is
    // estimated from the opponents who have finished.
    const int position =
        LevelController::I->playerInHole ? Loading::I->GetResult()->GetPlayerResult().LastPosition : LivePosition();
    const std::string text = Helper::Translate(POSITION_TRANSLATIONS.at(position));
    // While the countdown runs, the text belongs to the seconds. Comparing the texts keeps the
    // change animation from playing when the position stays the same.
    if (!timerStarted && rightPanel.text->text != text) {
        rightPanel.text->text = text;
        lefttextAnim->Play("Change");
    }
    // Positions count from 0, so the third place (2) shows no warning and the fourth (3) does.
    gemWarning->SetActive(position > LAST_POSITION_WITH_GEMS);
    UpdateRightPanel();
}

// A countdown opens the panel in any case. Without one it takes a shot in this round, a ball not
// yet in the hole and neither of the two lessons.
void Counter::UpdateRightPanel() {
    const bool isLesson = IsCoinsLevel() || OnboardingController::I->Stage() == OnboardingStage::ShotsAndTimeout;
    const bool isRacing = GameController::I->GetRoundShots() > 0 && !LevelController::I->playerInHole;
    rightPanel.SetOpen(timerStarted || (isRacing && !isLesson), panelAnimationSpeed);
}

// Counts the finished opponents who need no more shots than the player, so a tie puts the opponent
// ahead. With 5 shots against finished totals of 4, 5 and 7, two are ahead and the result is 2,
// the third place. Opponents still playing don't count.
int Counter::LivePosition() const {
    const int shots = Total(GameController::I->shots);
    const auto& opponents = MatchController::I->opponents;
    int ahead = 0;
    for (std::size_t index = 0; index < opponents.size(); ++index) {
        const bool hasFinished = opponents[index]->opponentInHoleFired || opponents[index]->replayDidTimeout;
        if (hasFinished && opponentShots.at(index) <= shots) {
            ++ahead;
        }
    }
    return ahead;
}

float Counter::ShareLeftAfter(int used) const {
    return static_cast<float>(segments - used) / static_cast<float>(segments);
}

// Sounds once at the start and once after each counted second. A pause does not stop the loop: it
// goes on waiting second by second without counting.
Routine Counter::Countdown(std::function<void()> onCountdownDone) {
    SoundController::I->PlayIngameSound(Enums::IngameSounds::Countdown);
    while (secondsLeft > 0) {
        co_await Seconds(1);
        if (!CountdownPaused) {
            SetSecondsLeft(secondsLeft - 1);
            SoundController::I->PlayIngameSound(Enums::IngameSounds::Countdown);
        }
    }
    // Cleared before the callback, so that the callback may start a new countdown, and a
    // StopCountdown called from it returns early instead of stopping this very routine.
    timerStarted = false;
    if (onCountdownDone) {
        onCountdownDone();
    }
    // Comes after the callback, so the panel reflects whatever the callback has changed.
    UpdateRightPanel();
}

}  // namespace vantorel
