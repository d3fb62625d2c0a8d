/*
 * Turns menu events, such as a scrolled tab, a claimed chest or a closed window, into moves of the
 * onboarding lesson. Handlers compare stage and subStage with the point at which their event
 * matters, and otherwise leave the lesson alone. SetSubStage() moves within a lesson and
 * InitOnboarding() starts another. Window events enter through WindowOpened(), where the order of
 * the branches decides which helper sees a closed results window.
 */
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/FinalResultWindow.h"
#include "game/ui/menus/element/NewElementWindow.h"
#include "game/ui/menus/equipment/EquipmentWindow.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/menus/pass/Pass.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"
#include "game/ui/menus/settings/NameChangeWindow.h"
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
        // None takes the arrow off the Play button; the overload with a target screen sets Play
        // again when the bar goes to home.
        SetSubStage(SubStages::None);
    }
}

void OnboardingController::MainBarScrolled(int to) {
    if (stage == Stages::FirstGame) {
        // A claimable rank keeps the arrow away on the road until TrophyRoadRankUnlocked() sends
        // the player home; on the other tabs away from home it points home at once.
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
    // The level machine lesson is left out because PerformLevelMachineStep() has no TrophiesAdded
    // case, so the lesson would stand on a step that does nothing.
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
    // LastStage() is asked instead of stage, so this also works while another stage is current. An
    // empty result equals no stage and changes nothing.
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
    // The practice course ends once the player has a name, which is asked on the course, before any menu.
    if (stage == Stages::Controls && !opened && dynamic_cast<NameChangeWindow*>(window)) {
        InitOnboarding(Stages::ShotsAndTimeout);
        return;
    }
    if (!menuLoaded) {
        return;
    }
    const bool resultsClosed = !opened && dynamic_cast<FinalResultWindow*>(window);
    // The first and second game take closed results here, ahead of FollowWindows(), which handles
    // them for LevelMachine and GemsMadness.
    if (resultsClosed && (stage == Stages::FirstGame || stage == Stages::SecondGame)) {
        ResultsClosed();
    } else if (IsLedToPlay()) {
        FollowWindows(window, opened);
    } else if (stage == Stages::ClubUpgrade) {
        if (opened && subStage == SubStages::ClubUpgradeReady && dynamic_cast<EquipmentWindow*>(window)) {
            SetSubStage(SubStages::ClubUpgrade);
        }
    } else if (stage == Stages::BattlePass) {
        FollowPass(window, opened);
    } else if (resultsClosed && PowerupOnboarding()) {
        InitOnboarding(LastStage());
    }
}

bool OnboardingController::IsLedToPlay() const {
    return stage == Stages::FirstGame || stage == Stages::SecondGame || stage == Stages::LevelMachine ||
           stage == Stages::GemsMadness;
}

void OnboardingController::ResultsClosed() {
    if (stage == Stages::FirstGame) {
        // If the highest unlocked rank is claimed, this lesson goes on with the trophies being
        // added; if its reward still waits, the trophy road lesson starts. The lambda captures
        // this, so the controller must still exist when it runs.
        TrophyRoadScreen::I->GetHighestUnlockedRank([this](int, bool claimed) {
            claimed ? SetSubStage(SubStages::TrophiesAdding) : InitOnboarding(Stages::TrophyRoad);
        });
    } else if (stage == Stages::SecondGame) {
        SetSubStage(SubStages::TrophiesAdding);
    }
}

void OnboardingController::FollowWindows(const WindowBase* window, bool opened) {
    const bool isAtMachine = subStage == SubStages::LevelMachineReady;
    if (opened) {
        if (isAtMachine || subStage == SubStages::Play) {
            const bool explains = stage == Stages::LevelMachine;
            // From Play, opening the machine gives ExplainLevelMachine in its own lesson but
            // LevelMachineReady in SecondGame, for example. Another window gives None, which hides
            // the arrow.
            const SubStages machineStep = explains ? SubStages::ExplainLevelMachine : SubStages::LevelMachineReady;
            SetSubStage(dynamic_cast<const LevelEntryWindow*>(window) ? machineStep : SubStages::None);
        }
    } else if (isAtMachine || subStage == SubStages::None) {
        FollowClosedWindow(window);
    } else if (dynamic_cast<const FinalResultWindow*>(window)) {
        // Reached from steps such as GameStarted; at None or LevelMachineReady the branch above
        // takes the closed window instead.
        if (stage == Stages::LevelMachine) {
            InitOnboarding(TemporaryStorage::I->GemsMadnessUnlocked ? Stages::OnboardingFinished : Stages::GemsMadness);
        } else if (stage == Stages::GemsMadness) {
            SetSubStage(SubStages::None);
        }
    }
}

void OnboardingController::FollowClosedWindow(const WindowBase* window) {
    // The closed window must already be out of this list, or it could not be empty here and the
    // arrow would not return to Play.
    const auto& windows = SharedWindowManager::OpenedWindows;
    if (HomeScreen::I->mainBar->GetCurrentScreen() == HomeScreen::HOME) {
        // Closing a window that lay over the machine brings back the arrow on its Play button
        // without repeating the explanation, but only if no third window is open and the machine
        // is not expanded.
        const bool machineAlone = windows.size() == 1 && SharedWindowManager::IsOpened<LevelEntryWindow>() &&
                                  !LevelEntryWindow::I->Expanded();
        if (windows.empty()) {
            SetSubStage(SubStages::Play);
        } else if (machineAlone) {
            SetSubStage(SubStages::LevelMachineReady);
        }
        return;
    }
    // A new world from the road opens the pass, once: a player further on never goes back to that lesson.
    const auto saved = LastStage();
    // The comparison relies on the order in which Stages is declared, so moving a stage there
    // changes who gets the pass lesson. With nothing saved, this is false.
    const bool beforePass = saved && *saved < Stages::BattlePass;
    if (stage != Stages::GemsMadness && beforePass && dynamic_cast<const NewElementWindow*>(window)) {
        InitOnboarding(Stages::BattlePass);
    }
}

// Closing the pass before the claim goes back to OpenBattlePass, which asks the player to open it
// again; closing it after the claim starts the club lesson.
void OnboardingController::FollowPass(const WindowBase* window, bool opened) {
    if (!dynamic_cast<const Pass*>(window)) {
        return;
    }
    if (opened && subStage == SubStages::OpenBattlePass) {
        SetSubStage(SubStages::BattlePassOpened);
    } else if (!opened && subStage == SubStages::BattlePassOpened) {
        SetSubStage(SubStages::OpenBattlePass);
    } else if (!opened && subStage == SubStages::BattlePassClaim) {
        InitOnboarding(Stages::ClubUpgrade);
    }
}

}  // namespace vantorel
