/*
 * Runs the lessons as a state machine on two levels, the stage and the sub-stage. InitOnboarding
 * changes the stage, BeginLesson waits until the screen it needs is ready and picks the first
 * step, and SetSubStage stores a step and performs its action at once. Lessons on a course and
 * lessons in the menu share the one sub-stage field, so the same sub-stage can do different things
 * under different stages. Update adds the taps that skip a dialog, looked up in a table. The stage
 * goes to the save file, except during a power-up lesson.
 */
#include "game/onboarding/OnboardingController.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/SaveFile.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Interface.h"
#include "game/course/round/SceneController.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Customization.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/Counter.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"
#include "game/ui/toolkit/MenuActivator.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

using Stages = OnboardingController::Stages;
using SubStages = OnboardingController::SubStages;

constexpr char STAGE_KEY[] = "onboarding_stage";
constexpr char PRACTICE_COURSE[] = "forest_e1";

/// A dialog that a tap skips.
struct TapRule {
    Stages stage;
    SubStages from;
    SubStages to;
    // Leaves the dialog open when the press lands on the counter. Closing it there would put the
    // lesson at CounterCanExplain, from which CounterTapped opens the same dialog again.
    bool staysForCounter = false;
};

// The pairs of stage and step are unique, so at most one rule fits a press. Two dialogs that
// follow each other need two presses.
constexpr std::array<TapRule, 5> TAP_RULES{{
    {Stages::ShotsAndTimeout, SubStages::Counter, SubStages::PullOrRotate},
    {Stages::ShotsAndTimeout, SubStages::CounterExplained, SubStages::CounterCanExplain, true},
    {Stages::LevelMachine, SubStages::ExplainLevelMachine, SubStages::LevelsRolling},
    {Stages::LevelMachine, SubStages::LevelsRolled, SubStages::LevelMachineReady},
    {Stages::PowerupSuperAim, SubStages::BallReset, SubStages::PowerupUnlocked},
}};

/// The dialogs that must have shown for a while before a tap counts.
constexpr std::array TIMED_DIALOGS{SubStages::Counter, SubStages::CounterExplained, SubStages::ExplainLevelMachine,
                                   SubStages::LevelsRolled};

bool IsPointerOnCounter() {
    const Object* pressed = Interface::I->ObjectAt(Input::I->PointerPosition());
    return pressed && pressed->IsWithin(Counter::I->GetObject());
}

// Polled by BeginLesson while the menu may still be loading, so the screen is tested for null
// before its flag is read.
bool IsRoadReady() {
    return TrophyRoadScreen::I && TrophyRoadScreen::I->LoadingDone && SharedWindowManager::OpenedWindows.empty();
}

bool AreBarsReady() {
    return TabBar::AllBarsInitialized && SharedWindowManager::OpenedWindows.empty();
}

// Turns the stage into an index by its distance from PowerupJump: that stage gives 0, and one
// whose value is two higher gives 2. The list of levels must therefore keep the order of the enum,
// and an earlier stage would give a negative index.
std::string CourseOfPowerupLesson(Stages lesson) {
    const int powerup = static_cast<int>(lesson) - static_cast<int>(Stages::PowerupJump);
    return std::string(EntryOf(TemporaryStorage::powerupOnboardingLevels, powerup));
}

}  // namespace

REGISTER_COMPONENT(OnboardingController);

void OnboardingController::Describe(Fields& fields) {
    fields.Add("minimalTextDisplaySeconds", minimalTextDisplaySeconds);
}

std::optional<OnboardingStage> OnboardingController::LastStage() const {
    // The save holds the bare number of the enum value, so renumbering the stages would change
    // what existing saves mean. -1 stands in for a missing key.
    const auto saved = static_cast<Stages>(SaveFile::I->GetInt(STAGE_KEY, -1));
    if (saved < Stages::Controls || saved > Stages::OnboardingFinished) {
        return std::nullopt;
    }
    return saved;
}

void OnboardingController::SetLastStage(std::optional<Stages> value) {
    if (value) {
        SaveFile::I->SetInt(STAGE_KEY, static_cast<int>(*value));
    } else {
        SaveFile::I->Delete(STAGE_KEY);
    }
}

// The new stage is stored before anything else happens, so the listeners and steps called below
// already see it. Starting the running lesson again returns early and disturbs nothing.
void OnboardingController::InitOnboarding(std::optional<Stages> value) {
    const std::optional<Stages> previous = std::exchange(stage, value);
    if (previous == value) {
        return;
    }
    // An arrow of a menu lesson, such as the one at Play, ends with its lesson.
    if (previous && !IsCourseLesson(*previous) && OnboardingOverlay::I) {
        OnboardingOverlay::I->Deactivate(false);
    }
    // Neither the end of a lesson (no stage) nor a power-up lesson is written, so the save keeps
    // the last stage before them.
    if (stage && !PowerupOnboarding()) {
        SetLastStage(stage);
    }
    // A power-up lesson begins afresh: a step left over from the last lesson would stop its first one from showing.
    if (PowerupOnboarding()) {
        subStage = SubStages::None;
    }
    // Raised before the lesson begins: EndCourseDemands listens to this during a match, and would
    // otherwise undo what the first step of the new lesson sets up.
    OnboardingStageChanged.Raise(stage);
    if (menuLoaded) {
        OnMenuLoaded();
    } else if (UIController::I) {
        UIController::I->OnMainMenuSelected(false);
    }
}

// The value is kept even when no lesson runs; only its action is left out. It is stored before
// PerformStep, so a step may itself call SetSubStage to move on.
void OnboardingController::SetSubStage(SubStages value) {
    if (std::exchange(subStage, value) == value || !stage) {
        return;
    }
    if (std::ranges::find(TIMED_DIALOGS, value) != TIMED_DIALOGS.end()) {
        tutorialTextOpenTime = Clock::I->Now();
    }
    PerformStep();
}

void OnboardingController::PerformStep() {
    if (!stage) {
        return;
    }
    if (IsCourseLesson(*stage)) {
        PerformCourseStep(*stage);
    } else {
        PerformMenuStep(*stage);
    }
}

// Relies on the order of the enum: course lessons lie at both ends and menu lessons between
// ShotsAndTimeout and PowerupJump. A stage added in the wrong place would be sent to the wrong set
// of steps.
bool OnboardingController::IsCourseLesson(Stages lesson) {
    return lesson <= Stages::ShotsAndTimeout || lesson >= Stages::PowerupJump;
}

Routine OnboardingController::MenuLoaded() {
    // With no lesson running, OnboardingFinished is passed as a stage for which BeginLesson
    // performs no step.
    co_await BeginLesson(stage.value_or(Stages::OnboardingFinished));
    // Set only after BeginLesson is done, which tells the first showing of the menu from later
    // ones by this flag. The default tab is reported once, on that first showing.
    if (!std::exchange(menuLoaded, true)) {
        MainBarScrolled(HomeScreen::I->mainBar->DefaultTab);
    }
}

void OnboardingController::Create() {
    I = this;
}

void OnboardingController::Start() {
    if (SceneController::I) {
        SceneController::I->levelLoaded.Subscribe(this, &OnboardingController::OnSceneLoaded);
    }
    Customization::OnCustomizationSelected.Subscribe(this, [this](Customization&) { CustomizationSelected(); });
}

void OnboardingController::Update() {
    const std::chrono::duration<float> shortest(minimalTextDisplaySeconds);
    // A paused round holds the waits that a tap would skip, and its page takes the taps.
    const bool isPaused = GameTime::I->scale == 0;
    // With the default of 1 second, a press 0.4 seconds after a timed dialog opened is ignored. A
    // step outside TIMED_DIALOGS, such as BallReset, sets no new time and is measured against an
    // earlier dialog.
    if (isPaused || !Input::I->WasPointerPressed() || Clock::I->Now() - tutorialTextOpenTime < shortest) {
        return;
    }
    const auto rule = std::ranges::find_if(TAP_RULES, [this](const TapRule& one) { return IsAt(one.stage, one.from); });
    if (rule != TAP_RULES.end() && !(rule->staysForCounter && IsPointerOnCounter())) {
        SetSubStage(rule->to);
    }
}

void OnboardingController::OnSceneLoaded(const std::string& name) {
    if (name == SceneController::GAME_LOGIC_SCENE) {
        ListenToMatch();
    } else if (name == SceneController::MENU_LOGIC_SCENE && menuLoaded) {
        // Before the first showing, the menu scene alone starts nothing; OnMenuLoaded has to be
        // called from elsewhere.
        OnMenuLoaded();
    }
}

Routine OnboardingController::BeginLesson(Stages lesson) {
    using enum OnboardingStage;
    const bool followsAtOnce = lesson == ShotsAndTimeout || lesson == PowerupJump || lesson == PowerupSuperAim;
    // Remembered across the wait, to notice below whether another call has moved the lesson on
    // meanwhile.
    const SubStages before = subStage;
    if (lesson == Controls || lesson == TrophyRoad || (followsAtOnce && !menuLoaded)) {
        co_await Until(IsRoadReady);
    } else if (lesson == Customization) {
        co_await Until(AreBarsReady);
    }
    // A menu lesson that another one has taken the place of during the wait would undo that one's first step. So would
    // one that has begun during the wait from another call, such as the menu handed back by a match's loading, and
    // moved on: it would start again under steps it has already left, and point at what is no longer on screen.
    if (!IsCourseLesson(lesson) && (stage != lesson || subStage != before)) {
        co_return;
    }
    // PowerupMagnet is the exception among the power-up lessons: it counts as a course lesson for
    // its steps, but begins in the menu, so it takes the other branch.
    if (lesson == Controls || followsAtOnce) {
        BeginCourseLesson(lesson);
    } else {
        BeginMenuLesson(lesson);
    }
}

void OnboardingController::BeginMenuLesson(Stages lesson) {
    switch (lesson) {
    case Stages::FirstGame:
    case Stages::SecondGame:
        if (subStage != SubStages::TrophiesAdding) {
            // On the first showing menuLoaded is still false, which keeps the main bar from being
            // touched and gives None. MenuLoaded then reports the default tab itself.
            const bool isHome = menuLoaded && HomeScreen::I->mainBar->GetCurrentScreen() == HomeScreen::HOME;
            SetSubStage(isHome ? SubStages::Play : SubStages::None);
        }
        break;
    case Stages::TrophyRoad:
        SetSubStage(SubStages::TrophiesAdding);
        break;
    case Stages::Customization:
    case Stages::ClubUpgrade:
        SetSubStage(SubStages::Equipment);
        break;
    case Stages::BattlePass:
        SetSubStage(SubStages::OpenBattlePass);
        break;
    case Stages::LevelMachine:
    case Stages::GemsMadness:
        SetSubStage(SubStages::None);
        break;
    case Stages::PowerupMagnet:
        // InitOnboarding has reset the sub-stage to None, so this counts as a change and opens the
        // level entry window through PerformGhostStep.
        SetSubStage(SubStages::LevelMachineReady);
        powerupState = PowerupStates::Locked;
        break;
    default:
        break;
    }
}

void OnboardingController::BeginCourseLesson(Stages lesson) {
    if (lesson == Stages::Controls) {
        UIController::I->OnLevelSelected(PRACTICE_COURSE);
        MenuActivator::I->HideMenu();
    } else if (lesson == Stages::ShotsAndTimeout) {
        GameController::I->OnboardingSpecialLevelStart();
        TemporaryStorage::I->GenerateLevels(false, 1);
        Loading::I->ShowLevelLoading(GameController::GameState::Menu);
        MenuActivator::I->HideMenu();
        SceneController::I->RequestGameLevel(PRACTICE_COURSE);
    } else {
        // Another lesson may have begun during the wait, and its course is the one to play.
        UIController::I->OnLevelSelected(CourseOfPowerupLesson(stage && PowerupOnboarding() ? *stage : lesson));
        Loading::I->ShowLevelLoading(GameController::GameState::Menu);
        MenuActivator::I->HideMenu();
        // The button stays locked until the PowerupUnlocked step points at it, even if the last
        // lesson left it at Normal.
        powerupState = PowerupStates::Locked;
    }
}

}  // namespace vantorel
