#include <cstdlib>
#include <ranges>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/GameTime.h"
#include "engine/ui/Canvas.h"
#include "game/course/round/SceneController.h"
#include "game/data/definitions/Customization.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/startup/Loading.h"
#include "game/ui/menus/element/NewElementWindow.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"
#include "game/ui/toolkit/MenuActivator.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "support/MenuTest.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Stages = OnboardingStage;
using SubStages = OnboardingController::SubStages;

class OnboardingTest : public MenuTest {
protected:
    static OnboardingController& Lessons() { return *OnboardingController::I; }
    static const OnboardingOverlay& Overlay() { return *OnboardingOverlay::I; }

    /// Shoots, or taps what the lesson points at, or else whatever leads on.
    void TakeNextStep() {
        if (Lessons().PowerupOnboarding() && (FollowArrow() || driver->golfer.TurnAsAsked())) {
            // A power-up's lesson points at its button, and its hand may ask for a turn of the view, before the shot.
        } else if (Driver::CanShoot()) {
            if (comesLast && IsMatch()) {
                driver->Wait(1);  // the others finish, and the clock runs out on this player
            } else {
                driver->Run("putt");
            }
        } else if (Windows() == std::vector<std::string>{"NameChangeWindow"}) {
            ChooseName();
        } else if (Loading::I->resultState != Loading::ResultState::Off) {
            driver->Tap(Vec2(270, 860));
        } else if (!IsMatch()) {
            // The lessons on a course lead on by themselves.
            if (!OpenChest()) {
                TapAWayOn();
            }
        } else {
            // A dark screen always leaves the player something to tap or read.
            EXPECT_TRUE(!Overlay().IsDarkening() || IsDialogShown() || ArrowTarget());
            if (!FollowArrow() && !ReadDialog() && !OpenChest()) {
                TapAWayOn();
            }
        }
        driver->Wait(0.5);
    }

    /// A match against others or the menu, not a lesson on a course.
    static bool IsMatch() {
        const OnboardingController& lessons = Lessons();
        return lessons.Stage() != Stages::Controls && !lessons.IsTutorialMatch() && !lessons.PowerupOnboarding();
    }

    /// The control that the hand's fingertip points at.
    static std::optional<InterfaceNode> ArrowTarget() {
        for (const bool down : {true, false}) {
            const Object* arrow = Overlay().GetObject().Find(down ? "DownArrow" : "UpArrow");
            if (arrow && arrow->IsActiveInHierarchy()) {
                return PointedAt(ScreenBounds(*arrow).At(arrow->pivot), down);
            }
        }
        return std::nullopt;
    }

    /// Taps what the hand points at, as a player would.
    bool FollowArrow() {
        const std::optional<InterfaceNode> target = ArrowTarget();
        if (target) {
            driver->Tap(Driver::Flip(target->rect.Center()));
        }
        return target.has_value();
    }

    static bool IsDialogShown() { return Overlay().GetObject().Find("Dialog")->IsActiveInHierarchy(); }

    /// The smallest tappable control just beyond the fingertip, or else the nearest one in that direction.
    static std::optional<InterfaceNode> PointedAt(Vec2 tip, bool down) {
        const Vec2 probe = tip + Vec2(0, down ? -PROBE_PIXELS : PROBE_PIXELS);
        std::optional<InterfaceNode> best;
        float bestScore = std::numeric_limits<float>::max();
        for (InterfaceNode& node : InterfaceNode::List()) {
            const bool inLine = node.rect.min.x <= tip.x && tip.x < node.rect.max.x;
            if (!node.tappable || !inLine) {
                continue;
            }
            const float gap = down ? tip.y - node.rect.max.y : node.rect.min.y - tip.y;
            const Vec2 size = node.rect.Size();
            const float score = node.rect.Contains(probe) ? size.x * size.y - 1e9f : gap >= 0 ? gap : bestScore;
            if (score < bestScore) {
                bestScore = score;
                best = std::move(node);
            }
        }
        return best;
    }

    /// A dialog without a hand is read, and then tapped away.
    bool ReadDialog() {
        if (!IsDialogShown()) {
            return false;
        }
        driver->Wait(1.2);
        driver->Tap(Driver::Flip(ScreenBounds(*Overlay().GetObject().Find("Dialog")).Center()));
        return true;
    }

    /// After the practice course the player must pick a name before the tutorial match.
    void ChooseName() {
        driver->Tap("OnboardingField");
        driver->Run("type Robin");
        driver->Tap("OnboardingDone");
        driver->Wait(0.5);
        driver->Tap("NamePlay");
    }

    /// A chest deals its items to taps anywhere, and then offers to collect them.
    bool OpenChest() {
        const std::vector<std::string> windows = Windows();
        if (std::ranges::find(windows, "ChestClaimWindow") == windows.end()) {
            return false;
        }
        const std::vector<InterfaceNode> nodes = InterfaceNode::List();
        const auto collect = std::ranges::find_if(
            nodes, [](const InterfaceNode& node) { return node.tappable && node.path.ends_with("Preview/Collect"); });
        if (collect != nodes.end()) {
            driver->Tap(collect->path);
        } else {
            driver->Tap(Vec2(270, 480));
        }
        return true;
    }

    /// Where no lesson points: a claim, the road's next reward, the way home, or the pass's close once it is done.
    void TapAWayOn() {
        // The gems ladder opens by itself before the week's first match.
        if (CloseWeeklyEvent()) {
            return;
        }
        // The club is upgraded; the pass, looked at for a while, offers nothing more; and the player declines to buy
        // back the gems that a match may leave just short of a prize.
        const std::vector<std::string> windows = Windows();
        if (windows == std::vector<std::string>{"EquipmentWindow"} ||
            (!windows.empty() && windows.back() == "LostGemsWindow")) {
            driver->Run("key back");
            return;
        }
        if (windows == std::vector<std::string>{"Pass"}) {
            driver->Wait(2);
            if (!FollowArrow()) {
                driver->Run("key back");
            }
            return;
        }
        if (HomeScreen::I && HomeScreen::I->mainBar->GetCurrentScreen() == HomeScreen::TROPHY_ROAD) {
            driver->Wait(3);  // for the fill to reach the new ranks
        }
        for (const InterfaceNode& node : InterfaceNode::List()) {
            const auto isNode = [&node](const char* ending) { return node.path.ends_with(ending); };
            if (node.tappable && std::ranges::any_of(WAYS_ON, isNode)) {
                driver->Tap(node.path);
                return;
            }
        }
    }

    /// Plays on until the saved stage reaches `last` or the steps run out.
    void PlayUntil(Stages last, int steps) {
        for (int step = 0; step < steps && Lessons().LastStage() < last; ++step) {
            TakeNextStep();
        }
    }

    /// Plays until the lesson has taken `count` steps; false when it ended before that.
    bool PlaySteps(int count) {
        const std::optional<Stages> lesson = Lesson();
        SubStages last = Lessons().SubStage();
        for (int step = 0, taken = 0; taken < count; ++step) {
            if (step > 600 || Lesson() != lesson) {
                return false;
            }
            TakeNextStep();
            taken += std::exchange(last, Lessons().SubStage()) != last ? 1 : 0;
        }
        return Lesson() == lesson;
    }

    /// The lesson of a power-up while one runs on top of the saved stage, or else the saved one.
    static std::optional<Stages> Lesson() {
        return Lessons().PowerupOnboarding() ? Lessons().Stage() : Lessons().LastStage();
    }

    /// Plays on from the end of the first lessons until every power-up up to `last` has been taught and a match
    /// against others has begun. `atEachStep` runs whenever a power-up's lesson has moved on to another step.
    void PlayThroughPowerupLessons(Enums::Powerup last, int steps, const std::function<void()>& atEachStep = {}) {
        const auto isDone = [last] { return Player().IsPowerupExplained(last) && IsMatch() && Driver::CanShoot(); };
        SubStages before = Lessons().SubStage();
        for (int step = 0; step < steps && !isDone(); ++step) {
            TakeNextStep();
            const bool movedOn = std::exchange(before, Lessons().SubStage()) != before;
            if (atEachStep && movedOn && Lessons().PowerupOnboarding()) {
                atEachStep();
            }
        }
        EXPECT_TRUE(isDone()) << "stuck at stage " << (Lessons().Stage() ? static_cast<int>(*Lessons().Stage()) : -1)
                              << ", step " << static_cast<int>(Lessons().SubStage()) << " with "
                              << testing::PrintToString(Windows());
    }

    /// Every stage of a journey: the first lessons in order, then the lesson of each power-up up to `last`, each of
    /// which leads back to the end of the first lessons.
    static std::vector<Stages> JourneyStages(Enums::Powerup last) {
        std::vector<Stages> all;
        for (int stage = 0; stage <= static_cast<int>(Stages::OnboardingFinished); ++stage) {
            all.push_back(static_cast<Stages>(stage));
        }
        for (int powerup = 0; powerup <= static_cast<int>(last); ++powerup) {
            all.push_back(LessonOf(powerup));
            all.push_back(Stages::OnboardingFinished);
        }
        return all;
    }

    static Stages LessonOf(int powerup) { return static_cast<Stages>(static_cast<int>(Stages::PowerupJump) + powerup); }

    /// As if the app had been killed: the same folder, launched again.
    void Relaunch() {
        launch.settings.clear();
        ASSERT_TRUE(Start().WaitUntil([] { return HomeScreen::I && HomeScreen::I->MenuLoaded; }, 30));
        CloseWeeklyEvent();
    }

    /// Past the new world of the second match, which brings the first club.
    static void WithFirstClub() {
        Player().Trophies = std::max<int>(Player().Trophies, FIRST_CLUB_TROPHIES);
        ClaimReachedRanks();
    }

    /// In a folder of its own, kills the game after the lesson's `kill`th step, launches it again and plays on to
    /// the next lesson. False when the lesson ends before that step.
    bool KillAndRelaunch(Stages lesson, int kill) {
        SCOPED_TRACE(fmt::format("lesson {}, killed after {} steps", static_cast<int>(lesson), kill));
        const TempFolder fresh;
        launch.dataFolder = fresh.path;
        EnterMenu(lesson, [lesson] { NearTheEndOf(lesson); });
        const bool reached = PlaySteps(kill);
        if (reached) {
            Relaunch();
            const auto next = static_cast<Stages>(static_cast<int>(lesson) + 1);
            PlayUntil(next, 600);
            EXPECT_EQ(Lessons().LastStage(), next);
        }
        driver.reset();
        return reached && !HasFailure();
    }

    /// In a folder of its own, kills the game after the `kill`th step of the power-up's lesson, counting the offer of
    /// the power-up as one, launches it again and plays on through the lessons left to a match. False when the
    /// lesson ends before that step.
    bool KillInPowerupLesson(Enums::Powerup powerup, int kill) {
        SCOPED_TRACE(fmt::format("power-up {}, killed after {} steps", static_cast<int>(powerup), kill));
        ForgetSave();
        EnterMenu(Stages::OnboardingFinished, [powerup] { PastThePowerupsFrom(powerup); });
        for (int step = 0; step < 20 && !Lessons().PowerupOnboarding() && !IsOffered(); ++step) {
            TakeNextStep();
        }
        if (IsOffered() && kill > 0) {
            TakeNextStep();
            --kill;
            EXPECT_TRUE(Lessons().PowerupOnboarding()) << "the offer is not taken";
        }
        const bool begun = Lessons().PowerupOnboarding();
        const bool reached = (begun || IsOffered()) && PlaySteps(kill);
        EXPECT_TRUE(begun || IsOffered()) << "the power-up is not taught";
        if (reached) {
            MenuTest::KillAndRelaunch();
            // A lesson is not saved: once it has begun, it is over.
            EXPECT_EQ(Lessons().LastStage(), Stages::OnboardingFinished);
            EXPECT_FALSE(Lessons().PowerupOnboarding());
            EXPECT_EQ(Player().IsPowerupExplained(powerup), begun);
            std::vector<Stages> lessons;
            Lessons().OnboardingStageChanged.Subscribe(this, [&](std::optional<Stages> stage) {
                if (Lessons().PowerupOnboarding()) {
                    lessons.push_back(*stage);
                }
            });
            PlayThroughPowerupLessons(Enums::Powerup::SuperAim, 600);
            std::vector<Stages> left;
            for (int next = static_cast<int>(powerup) + (begun ? 1 : 0); next < Enums::powerupCount; ++next) {
                left.push_back(LessonOf(next));
            }
            EXPECT_THAT(lessons, ElementsAreArray(left));
            EXPECT_EQ(Lessons().LastStage(), Stages::OnboardingFinished);
        }
        driver.reset();
        return reached && !HasFailure();
    }

    /// Presses back, and resumes the round if that paused it.
    void PauseAndResume() {
        driver->Run("key back");
        driver->Wait(1);
        const std::vector<InterfaceNode> nodes = InterfaceNode::List();
        if (std::ranges::any_of(nodes, [](const InterfaceNode& node) { return node.path.ends_with("Resume"); })) {
            driver->Tap("SettingsPage/Resume");
            driver->Wait(0.2);
        }
        EXPECT_GT(GameTime::I->scale, 0) << "still paused at step " << static_cast<int>(Lessons().SubStage());
    }

    static bool IsOffered() { return Windows() == std::vector<std::string>{"BuyBoosterWindow"}; }

    /// As a player past the road's last power-up who has been taught those before `powerup`, and none since.
    static void PastThePowerupsFrom(Enums::Powerup powerup) {
        Player().Trophies = LAST_POWERUP_TROPHIES;
        ClaimReachedRanks();
        for (const auto each : {Enums::Powerup::Jump, Enums::Powerup::Ghost, Enums::Powerup::SuperAim}) {
            Player().SetPowerupUnlocked(each);
            if (each < powerup) {
                Player().SetPowerupExplained(each);
            }
        }
    }

    /// As a player who reaches this lesson: a match won from here on reaches the rank that ends it.
    static void NearTheEndOf(Stages lesson) {
        Player().Trophies = lesson == Stages::SecondGame    ? 10   // the new world at 15
                            : lesson == Stages::GemsMadness ? 120  // gems madness at 125
                            : lesson > Stages::SecondGame   ? FIRST_CLUB_TROPHIES
                                                            : 0;
        if (lesson > Stages::TrophyRoad) {
            ClaimReachedRanks();
        }
    }

    static constexpr int FIRST_CLUB_TROPHIES = 15;
    static constexpr int LAST_POWERUP_TROPHIES = 350;

    /// In pixels, from the fingertip toward what it points at.
    static constexpr float PROBE_PIXELS = 20;

    // Play leads to the trophy road while a rank waits there, whose claim leads home again; a new power-up is tried.
    static constexpr std::array WAYS_ON{"PlayPlace/Play",        "StartMatch",   "Body/Claim", "Free/Badge/Count",
                                        "Exclusive/Badge/Count", "Buttons/Tab2", "TryIt"};

    bool comesLast = false;
};

TEST_F(OnboardingTest, ANewPlayerIsLedThroughEveryStageByPlayingAlone) {
    launch.settings.clear();
    Start();
    std::vector<Stages> stages;
    Lessons().OnboardingStageChanged.Subscribe(this, [&](std::optional<Stages> stage) { stages.push_back(*stage); });
    PlayUntil(Stages::OnboardingFinished, 5000);
    ASSERT_EQ(Lessons().LastStage(), Stages::OnboardingFinished);
    EXPECT_EQ(stages.size(), static_cast<std::size_t>(Stages::OnboardingFinished) + 1);
    EXPECT_TRUE(Player().PassUnlocked);
    EXPECT_TRUE(Player().GemsMadnessUnlocked);
    EXPECT_GT(FirstClub().level, 0);
    EXPECT_FALSE(Overlay().IsActive());

    // The matches won from here bring the power-ups on the trophy road, and each is taught before the next match.
    PlayThroughPowerupLessons(Enums::Powerup::SuperAim, 20000);
    EXPECT_THAT(stages, ElementsAreArray(JourneyStages(Enums::Powerup::SuperAim)));
}

// The short form plays on to the first power-up's lesson; VANTOREL_LONG_JOURNEYS=1 plays on through all three, some
// two hundred matches more.
TEST_F(OnboardingTest, APlayerWhoComesLastInEveryMatchIsLedToTheEndAsWell) {
    const Enums::Powerup last = std::getenv("VANTOREL_LONG_JOURNEYS") ? Enums::Powerup::SuperAim : Enums::Powerup::Jump;
    launch.settings.clear();
    Start();
    comesLast = true;
    std::vector<Stages> stages;
    Lessons().OnboardingStageChanged.Subscribe(this, [&](std::optional<Stages> stage) { stages.push_back(*stage); });
    PlayUntil(Stages::OnboardingFinished, 20000);
    ASSERT_EQ(Lessons().LastStage(), Stages::OnboardingFinished);
    EXPECT_EQ(stages.size(), static_cast<std::size_t>(Stages::OnboardingFinished) + 1);
    PlayThroughPowerupLessons(last, 40000);
    EXPECT_THAT(stages, ElementsAreArray(JourneyStages(last)));
}

TEST_F(OnboardingTest, AKillAtAnyStepOfAMenuLessonResumesItAndLeadsOnToTheNext) {
    for (int saved = static_cast<int>(Stages::FirstGame); saved <= static_cast<int>(Stages::GemsMadness); ++saved) {
        for (int kill = 0; KillAndRelaunch(static_cast<Stages>(saved), kill); ++kill) {
        }
    }
}

TEST_F(OnboardingTest, AKillAtAnyStepOfAPowerupLessonLeavesItTaughtAndLeadsOnToTheNext) {
    for (const auto powerup : {Enums::Powerup::Jump, Enums::Powerup::Ghost, Enums::Powerup::SuperAim}) {
        for (int kill = 0; KillInPowerupLesson(powerup, kill); ++kill) {
        }
    }
}

TEST_F(OnboardingTest, APauseAtAnyStepOfAPowerupLessonResumesTheLesson) {
    EnterMenu(Stages::OnboardingFinished, [] { PastThePowerupsFrom(Enums::Powerup::Jump); });
    PlayThroughPowerupLessons(Enums::Powerup::SuperAim, 600, [this] { PauseAndResume(); });
}

TEST_F(OnboardingTest, ANewWorldClosedAwayFromHomeOpensThePassLessonOnlyBeforeIt) {
    const std::vector<std::pair<Stages, Stages>> cases{{Stages::SecondGame, Stages::BattlePass},
                                                       {Stages::LevelMachine, Stages::LevelMachine},
                                                       {Stages::GemsMadness, Stages::GemsMadness}};
    for (const auto& [lesson, after] : cases) {
        SCOPED_TRACE(static_cast<int>(lesson));
        EnterMenu(lesson);
        HomeScreen::I->mainBar->SwitchScreen(HomeScreen::TROPHY_ROAD, true);
        driver->Wait(1);
        auto* window = SharedWindowManager::Open<NewElementWindow>();
        ASSERT_NE(window, nullptr);
        window->Init('B', {}, [] {});
        driver->Wait(1);
        driver->Run("key back");
        driver->Wait(1);
        EXPECT_THAT(Windows(), IsEmpty());
        EXPECT_EQ(Lessons().LastStage(), after);
    }
}

TEST_F(OnboardingTest, ALessonWhoseTargetIsMissingLeadsOnWithoutDarkening) {
    struct Case {
        Stages lesson;
        std::function<void()> prepare;
    };
    const std::vector<Case> cases{
        {Stages::BattlePass, [] { Player().SetPassItem(0, false, true); }},
        {Stages::ClubUpgrade, [] { Player().Trophies = 0; }},  // no club yet
        {Stages::ClubUpgrade,
         [] {
             WithFirstClub();
             Player().Coins = 0;
         }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.lesson));
        EnterMenu(one.lesson, one.prepare);
        PlayUntil(static_cast<Stages>(static_cast<int>(one.lesson) + 1), 300);
        EXPECT_GT(Lessons().LastStage(), one.lesson);
    }
}

TEST_F(OnboardingTest, TheBallLessonWithNoOtherBallToPickLeadsOnWithoutDarkening) {
    EnterMenu(Stages::Customization);
    // As after a kill between the road's chest and its ball: only the ball in play is there to pick.
    for (Customization* ball : Player().CustomizationsOf(Enums::Customization::Ball) | std::views::drop(1)) {
        ball->SetUnlocked(false);
        ball->SetUnlockPoints(0);
    }
    PlayUntil(Stages::SecondGame, 40);
    EXPECT_EQ(Lessons().LastStage(), Stages::SecondGame);
}

TEST_F(OnboardingTest, TheBackKeyLeavesTheWindowUnderTheDarkOpen) {
    EnterMenu(Stages::ClubUpgrade, WithFirstClub);
    for (int step = 0; step < 50 && Lessons().SubStage() != SubStages::ClubUpgrade; ++step) {
        TakeNextStep();
    }
    ASSERT_EQ(Lessons().SubStage(), SubStages::ClubUpgrade);
    ASSERT_TRUE(Overlay().IsDarkening());
    driver->Run("key back");
    driver->Wait(1);
    EXPECT_THAT(Windows(), ElementsAre("EquipmentWindow"));
    TakeNextStep();
    EXPECT_EQ(Lessons().LastStage(), Stages::LevelMachine);
}

TEST_F(OnboardingTest, ARestartAfterThePracticeBeginsTheTutorialMatch) {
    Start().RunFrames(1);
    Lessons().SetLastStage(Stages::ShotsAndTimeout);
    driver->RunFrames(1);
    launch.settings.clear();
    ASSERT_TRUE(Start().WaitUntil(Driver::CanShoot, 60));
    EXPECT_EQ(GameController::I->gameState, GameController::GameState::PlayingFirst);
    EXPECT_EQ(SceneController::I->activeLevelName, "forest_e1");
}

TEST_F(OnboardingTest, ATapSkipsADialogOnlyAfterASecond) {
    const Vec2 sky(270, 200);
    EnterMenu(Stages::LevelMachine);
    Lessons().SetSubStage(SubStages::LevelsRolled);
    driver->Wait(0.7);
    driver->Tap(sky);
    EXPECT_EQ(Lessons().SubStage(), SubStages::LevelsRolled);
    driver->Wait(0.4);
    driver->Tap(sky);
    EXPECT_EQ(Lessons().SubStage(), SubStages::LevelMachineReady);
}

TEST_F(OnboardingTest, ALessonThatWaitedForAWindowDoesNotUndoTheLessonThatFollowedIt) {
    EnterMenu(Stages::FirstGame);
    driver->Run("key back");  // the quit window, which the trophy road lesson waits out
    driver->Wait(0.5);
    ASSERT_THAT(Windows(), ElementsAre("ApplicationQuitWindow"));
    Lessons().InitOnboarding(Stages::TrophyRoad);
    TrophyRoadScreen::I->LoadingDone = false;  // and the road, so that it waits longer than the next lesson
    driver->Wait(0.5);
    Lessons().InitOnboarding(Stages::Customization);
    driver->Run("key back");
    driver->Wait(1);
    ASSERT_THAT(Windows(), IsEmpty());
    ASSERT_EQ(Lessons().SubStage(), SubStages::Equipment);
    TrophyRoadScreen::I->LoadingDone = true;
    driver->Wait(1);
    EXPECT_EQ(Lessons().Stage(), Stages::Customization);
    EXPECT_EQ(Lessons().SubStage(), SubStages::Equipment);
}

TEST_F(OnboardingTest, ThePlayArrowWaitsForTheMenuThatAMatchStillCovers) {
    EnterMenu(Stages::FirstGame);
    Lessons().SetSubStage(SubStages::None);
    driver->Wait(0.5);
    MenuActivator::I->HideMenu();
    Lessons().SetSubStage(SubStages::Play);
    driver->Wait(0.5);
    EXPECT_FALSE(ArrowTarget());
    MenuActivator::I->ShowMenu();
    driver->Wait(1);
    const std::optional<InterfaceNode> target = ArrowTarget();
    ASSERT_TRUE(target);
    EXPECT_THAT(target->path, testing::HasSubstr("PlayPlace/Play"));
}

TEST_F(OnboardingTest, TheRunningStageIsNotStartedAgain) {
    EnterMenu(Stages::FirstGame);
    int changes = 0;
    Lessons().OnboardingStageChanged.Subscribe(this, [&] { ++changes; });
    Lessons().InitOnboarding(Stages::FirstGame);
    EXPECT_EQ(changes, 0);
}

// The menu that a match's loading hands back begins the running lesson once more. When a window holds that second
// beginning back while the first leads on, the lesson must keep to its step: back at the trophies, its arrow would
// point at Play on the home screen, under the dark, while the road is shown.
TEST_F(OnboardingTest, TheTrophyRoadLessonBegunAgainBehindAWindowKeepsTheStepItReached) {
    EnterMenu(Stages::FirstGame);
    Lessons().InitOnboarding(Stages::TrophyRoad);
    ASSERT_EQ(Lessons().SubStage(), SubStages::TrophiesAdding);
    driver->Run("key back");  // the quit window, which the second beginning waits out
    driver->Wait(0.5);
    ASSERT_THAT(Windows(), ElementsAre("ApplicationQuitWindow"));
    Lessons().OnMenuLoaded();
    ASSERT_TRUE(driver->WaitUntil([] { return Lessons().SubStage() == SubStages::TrophiesAdded; }, 10));
    driver->Wait(0.5);
    ASSERT_TRUE(FollowArrow());  // Play, which leads to the road
    ASSERT_TRUE(driver->WaitUntil([] { return Lessons().SubStage() == SubStages::TrophyRoadProgress; }, 5));
    driver->Run("key back");
    driver->Wait(3);
    ASSERT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(HomeScreen::I->mainBar->GetCurrentScreen(), HomeScreen::TROPHY_ROAD);
    EXPECT_THAT(Lessons().SubStage(), testing::AnyOf(SubStages::TrophyRoadProgress, SubStages::TrophyRoadChestClaim));
}

TEST_F(OnboardingTest, TheTrophyRoadLessonBegunAwayFromHomeBringsPlayIntoViewBeforeItPointsThere) {
    EnterMenu(Stages::FirstGame);
    HomeScreen::I->mainBar->SwitchScreen(HomeScreen::TROPHY_ROAD, true);
    driver->Wait(1);
    Lessons().InitOnboarding(Stages::TrophyRoad);
    ASSERT_TRUE(driver->WaitUntil([] { return Lessons().SubStage() == SubStages::TrophiesAdded; }, 10));
    driver->Wait(0.5);
    EXPECT_EQ(HomeScreen::I->mainBar->GetCurrentScreen(), HomeScreen::HOME);
    const std::optional<InterfaceNode> target = ArrowTarget();
    ASSERT_TRUE(target);
    EXPECT_THAT(target->path, testing::HasSubstr("PlayPlace/Play"));
}

}  // namespace
}  // namespace vantorel
