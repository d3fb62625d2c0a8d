#include <nlohmann/json.hpp>

#include "game/course/round/SceneController.h"
#include "game/match/GameController.h"
#include "game/startup/Loading.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using Stages = OnboardingStage;

class OnboardingTest : public MenuTest {
protected:
    static OnboardingController& Lessons() { return *OnboardingController::I; }

    /// Shoots, or taps whatever leads on.
    void TakeNextStep() {
        if (Driver::CanShoot()) {
            driver->Run("putt");
        } else if (Windows() == std::vector<std::string>{"NameChangeWindow"}) {
            ChooseName();
        } else if (Loading::I->resultState != Loading::ResultState::Off) {
            driver->Tap(Vec2(270, 860));
        } else if (!OpenChest()) {
            if (HomeScreen::I && HomeScreen::I->mainBar->GetCurrentScreen() == HomeScreen::TROPHY_ROAD) {
                driver->Wait(3);  // for the fill to reach the new ranks
            }
            for (const InterfaceNode& node : InterfaceNode::List()) {
                const auto isNode = [&node](const char* ending) { return node.path.ends_with(ending); };
                if (node.tappable && std::ranges::any_of(WAYS_ON, isNode)) {
                    driver->Tap(node.path);
                    break;
                }
            }
        }
        driver->Wait(0.5);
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

    // Play leads to the trophy road while a rank waits there, whose claim leads home again.
    static constexpr std::array WAYS_ON{"PlayPlace/Play",        "StartMatch",  "Body/Claim", "Free/Badge/Count",
                                        "Exclusive/Badge/Count", "Buttons/Tab2"};
};

TEST_F(OnboardingTest, ANewPlayerIsLedThroughEveryStageByPlayingAlone) {
    launch.settings.clear();
    Start();
    std::vector<Stages> stages;
    Lessons().OnboardingStageChanged.Subscribe(this, [&](std::optional<Stages> stage) { stages.push_back(*stage); });
    for (int step = 0; step < 3000 && Lessons().LastStage() != Stages::OnboardingFinished; ++step) {
        TakeNextStep();
    }
    ASSERT_EQ(Lessons().LastStage(), Stages::OnboardingFinished);
    EXPECT_EQ(stages.size(), static_cast<std::size_t>(Stages::OnboardingFinished) + 1);
    EXPECT_TRUE(Player().PassUnlocked);
    EXPECT_TRUE(Player().GemsMadnessUnlocked);
}

TEST_F(OnboardingTest, ARestartInAnyMenuLessonLeavesPlayWithinReach) {
    for (int saved = static_cast<int>(Stages::FirstGame); saved <= static_cast<int>(Stages::GemsMadness); ++saved) {
        SCOPED_TRACE(saved);
        EnterMenu(static_cast<Stages>(saved));
        TapAndWait("PlayPlace/Play");
        const bool onRoad = HomeScreen::I->mainBar->GetCurrentScreen() == HomeScreen::TROPHY_ROAD;
        EXPECT_TRUE(GameController::I->gameState != GameController::GameState::Menu || !Windows().empty() || onRoad);
    }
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
    using SubStages = OnboardingController::SubStages;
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

TEST_F(OnboardingTest, TheRunningStageIsNotStartedAgain) {
    EnterMenu(Stages::FirstGame);
    int changes = 0;
    Lessons().OnboardingStageChanged.Subscribe(this, [&] { ++changes; });
    Lessons().InitOnboarding(Stages::FirstGame);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace vantorel
