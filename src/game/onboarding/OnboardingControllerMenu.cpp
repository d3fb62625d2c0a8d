#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/FinalResultWindow.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {

void OnboardingController::GameStarted() {
    if (IsLedToPlay()) {
        SetSubStage(SubStages::GameStarted);
    }
}

void OnboardingController::GameFinished() {
    if (stage == Stages::ShotsAndTimeout) {
        InitOnboarding(Stages::FirstGame);
    }
}

void OnboardingController::MainBarScrolled() {
    if (IsAt(Stages::TrophyRoad, SubStages::TrophiesAdded)) {
        SetSubStage(SubStages::TrophyRoadProgress);
    } else if (IsAt(Stages::Customization, SubStages::Home)) {
        InitOnboarding(Stages::SecondGame);
    } else if (IsLedToPlay() && subStage == SubStages::Play) {
        SetSubStage(SubStages::None);
    }
}

void OnboardingController::MainBarScrolled(int to) {
    if (stage == Stages::FirstGame) {
        const bool hasRankToClaim = to == HomeScreen::TROPHY_ROAD && HomeScreen::I->CanClaimTrophyRoadRank;
        SetSubStage(to == HomeScreen::HOME ? SubStages::Play : hasRankToClaim ? SubStages::None : SubStages::Home);
    }
    if (to == HomeScreen::EQUIPMENT && IsAt(Stages::Customization, SubStages::Equipment)) {
        SetSubStage(SubStages::Ball);
    } else if (to == HomeScreen::EQUIPMENT && IsAt(Stages::ClubUpgrade, SubStages::Equipment)) {
        SetSubStage(SubStages::ClubUpgradeReady);
    } else if (to == HomeScreen::HOME && IsLedToPlay() && subStage == SubStages::None) {
        SetSubStage(SubStages::Play);
    }
}

void OnboardingController::TrophyRoadProgress() {
    if (stage == Stages::TrophyRoad || (IsLedToPlay() && stage != Stages::LevelMachine)) {
        SetSubStage(SubStages::TrophiesAdded);
    }
}

void OnboardingController::TrophyRoadRankUnlocked() {
    if (IsAt(Stages::TrophyRoad, SubStages::TrophyRoadProgress)) {
        SetSubStage(SubStages::TrophyRoadChestClaim);
    } else if (stage == Stages::FirstGame && HomeScreen::I->mainBar->GetCurrentScreen() == HomeScreen::TROPHY_ROAD) {
        SetSubStage(SubStages::Home);
    }
}

void OnboardingController::ChestClaimed(bool opened) {
    if (stage == Stages::TrophyRoad && opened) {
        SetSubStage(SubStages::TrophyRoadChestOpen);
    } else if (stage == Stages::TrophyRoad) {
        InitOnboarding(Stages::Customization);
    } else if (opened && IsAt(Stages::BattlePass, SubStages::BattlePassOpened)) {
        SetSubStage(SubStages::BattlePassClaim);
    }
}

void OnboardingController::CustomizationSelected() {
    if (IsAt(Stages::Customization, SubStages::Ball)) {
        SetSubStage(SubStages::Home);
    }
}

void OnboardingController::GemsMadnessUnlocked() {
    if (LastStage() == Stages::GemsMadness) {
        InitOnboarding(Stages::OnboardingFinished);
    }
}

void OnboardingController::LevelMachineStopped() {
    if (stage == Stages::LevelMachine) {
        SetSubStage(SubStages::LevelsRolled);
    }
}

void OnboardingController::ClubUpgraded() {
    if (IsAt(Stages::ClubUpgrade, SubStages::ClubUpgrade)) {
        SetSubStage(SubStages::ClubUpgraded);
    }
}

void OnboardingController::WindowOpened(WindowBase* window, bool opened) {
    WindowChanged.Raise(window, opened);
    if (!menuLoaded) {
        return;
    }
    if (!opened && dynamic_cast<FinalResultWindow*>(window)) {
        ResultsClosed();
    } else if (IsLedToPlay()) {
        FollowWindows(window, opened);
    }
}

bool OnboardingController::IsLedToPlay() const {
    return stage == Stages::FirstGame || stage == Stages::SecondGame || stage == Stages::LevelMachine ||
           stage == Stages::GemsMadness;
}

void OnboardingController::ResultsClosed() {
    if (stage == Stages::FirstGame) {
        TrophyRoadScreen::I->GetHighestUnlockedRank([this](int, bool claimed) {
            claimed ? SetSubStage(SubStages::TrophiesAdding) : InitOnboarding(Stages::TrophyRoad);
        });
    } else if (stage == Stages::SecondGame) {
        SetSubStage(SubStages::TrophiesAdding);
    } else if (stage == Stages::LevelMachine) {
        InitOnboarding(TemporaryStorage::I->GemsMadnessUnlocked ? Stages::OnboardingFinished : Stages::GemsMadness);
    } else if (stage == Stages::GemsMadness) {
        SetSubStage(SubStages::None);
    } else if (PowerupOnboarding()) {
        InitOnboarding(LastStage());
    }
}

void OnboardingController::FollowWindows(const WindowBase* window, bool opened) {
    const auto& windows = SharedWindowManager::OpenedWindows;
    const bool isAtMachine = subStage == SubStages::LevelMachineReady;
    if (opened && (isAtMachine || subStage == SubStages::Play)) {
        const bool explains = stage == Stages::LevelMachine;
        const SubStages machineStep = explains ? SubStages::ExplainLevelMachine : SubStages::LevelMachineReady;
        SetSubStage(dynamic_cast<const LevelEntryWindow*>(window) ? machineStep : SubStages::None);
    } else if (!opened && (isAtMachine || subStage == SubStages::None) &&
               HomeScreen::I->mainBar->GetCurrentScreen() == HomeScreen::HOME) {
        if (windows.empty()) {
            SetSubStage(SubStages::Play);
        } else if (windows.size() == 1 && SharedWindowManager::IsOpened<LevelEntryWindow>()) {
            SetSubStage(SubStages::LevelMachineReady);
        }
    }
}

}  // namespace vantorel
