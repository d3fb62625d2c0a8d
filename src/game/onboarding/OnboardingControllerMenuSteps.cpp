#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/home/HomeScreen.h"

namespace vantorel {

// The menu lessons have no dialogs or arrows yet, and this file alone makes up for that: a step that would only explain
// leads straight on, and a lesson about a screen that the menu lacks passes on with its feature unlocked.

void OnboardingController::PerformMenuStep() {
    if (IsAt(Stages::FirstGame, SubStages::TrophiesAdded)) {
        SetSubStage(SubStages::Play);
    } else if (IsAt(Stages::SecondGame, SubStages::TrophiesAdding)) {
        PassOn(Stages::SecondGame);
    } else if (IsAt(Stages::LevelMachine, SubStages::ExplainLevelMachine)) {
        SetSubStage(SubStages::LevelMachineReady);
    }
}

bool OnboardingController::HasSteps(Stages lesson) {
    using enum OnboardingStage;
    return lesson <= FirstGame || lesson == SecondGame || lesson == LevelMachine || lesson == OnboardingFinished;
}

void OnboardingController::PassOn(Stages lesson) {
    TemporaryStorage& player = *TemporaryStorage::I;
    if (lesson == Stages::BattlePass) {
        player.PassUnlocked = true;
        player.EmotesUnlocked = true;
    } else if (lesson == Stages::GemsMadness) {
        player.GemsMadnessUnlocked = true;
    }
    HomeScreen::I->SetAllowedScreens(HomeScreen::ALL_SCREENS);
    InitOnboarding(PowerupOnboarding() ? LastStage() : static_cast<Stages>(static_cast<int>(lesson) + 1));
}

}  // namespace vantorel
