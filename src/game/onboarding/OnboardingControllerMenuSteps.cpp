#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Club.h"
#include "game/onboarding/OnboardingController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/menus/equipment/EquipmentScreen.h"
#include "game/ui/menus/equipment/EquipmentWindow.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/menus/pass/Pass.h"
#include "game/ui/menus/pass/PassItem.h"
#include "game/ui/menus/road/TrophyRoadItem.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

using Stages = OnboardingController::Stages;
using SubStages = OnboardingController::SubStages;
using Kind = Enums::Customization;

// In seconds of game time.
constexpr float PLAY_GATE_SECONDS = 0.1f;
constexpr float FIRST_REWARD_SECONDS = 1.5f;
constexpr float MACHINE_DIALOG_SECONDS = 5;

/// What the trophy road lesson flies in for a player who has none yet.
constexpr int LESSON_TROPHIES = 10;

HomeScreen& Home() {
    return *HomeScreen::I;
}

TabBar& MainBar() {
    return *Home().mainBar;
}

/// The overlay is not in every scene; without it a step only moves the lesson on.
void HideOverlay() {
    if (OnboardingOverlay::I) {
        OnboardingOverlay::I->Deactivate(false);
    }
}

/// A hidden object cannot be lifted or tapped, so a step leaves it out; an arrow needs its target.
std::vector<Object*> Shown(const std::vector<Object*>& objects) {
    std::vector<Object*> shown;
    std::ranges::copy_if(objects, std::back_inserter(shown),
                         [](const Object* one) { return one && one->IsActiveInHierarchy(); });
    return shown;
}

bool CanPointAt(const std::vector<Object*>& targets) {
    return OnboardingOverlay::I && !targets.empty() && targets.front() && targets.front()->IsActiveInHierarchy();
}

void PointAt(const std::vector<Object*>& targets, bool pointDown, bool darken) {
    if (CanPointAt(targets)) {
        OnboardingOverlay::I->ShowArrow(Shown(targets), pointDown, darken);
    }
}

void PointAt(Object* target, bool pointDown, bool darken) {
    PointAt(std::vector<Object*>{target}, pointDown, darken);
}

/// A dialog answers with a sound, as every change on screen does.
void Explain(const std::vector<Object*>& targets, const std::string& text, bool pointDown, bool aligned, bool darken) {
    if (CanPointAt(targets)) {
        SoundController::I->PlaySound(Enums::Sounds::ClickInfo);
        OnboardingOverlay::I->ShowArrowAndWindow(Shown(targets), text, pointDown, aligned, darken);
    }
}

/// A dialog without an arrow, over the objects that it speaks of.
void ExplainRaised(const std::vector<Object*>& raised, const std::string& text) {
    if (OnboardingOverlay::I) {
        SoundController::I->PlaySound(Enums::Sounds::ClickInfo);
        OnboardingOverlay::I->ShowWindow(text, true, Shown(raised));
    }
}

Object* PlayButton() {
    return &Home().tourButton->GetObject();
}

Object* MachinePlayButton() {
    return LevelEntryWindow::I ? &LevelEntryWindow::I->GetPlayButton().GetObject() : nullptr;
}

void SetMachinePlayable(bool playable) {
    if (LevelEntryWindow::I) {
        LevelEntryWindow::I->GetPlayButton().SetInteractable(playable);
    }
}

/// A second complete ball gives the lesson something to change to.
void CompleteCommonBall() {
    const std::vector<Customization*>& balls = TemporaryStorage::I->CustomizationsOf(Kind::Ball);
    if (std::ranges::count_if(balls, &Customization::IsComplete) > 1) {
        return;
    }
    std::vector<Customization*> candidates;
    std::ranges::copy_if(balls, std::back_inserter(candidates), [](const Customization* ball) {
        return ball->IsAvailable() && ball->rarity == Enums::Rarity::Common;
    });
    if (candidates.empty()) {
        return;
    }
    Customization& chosen = *candidates.at(Random::I->Int(0, static_cast<int>(candidates.size())));
    chosen.SetUnlocked(true);
    chosen.SetUnlockPoints(chosen.maxUnlockPoints);
}

/// The first club gets the parts of its next level, so that the lesson can upgrade it.
void TopUpFirstClub() {
    Club* club = TemporaryStorage::I->GetCustomization<Club>(Kind::Club, 0);
    const int parts = EntryOf(TemporaryStorage::I->clubPartsToLevelUp, 1);
    if (club && club->Parts() < parts) {
        club->SetParts(parts);
    }
}

void ShowEquipmentTab(bool withDialog) {
    std::vector<Object*> targets{&MainBar().GetButton(HomeScreen::EQUIPMENT),
                                 &MainBar().GetIcon(HomeScreen::EQUIPMENT)};
    if (withDialog) {
        Explain(targets, "YourNewBall", true, true, true);
    } else {
        PointAt(targets, true, true);
    }
    Home().SetAllowedScreens({HomeScreen::EQUIPMENT});
}

/// The rank that has just been reached shows its reward as claimable only after it has told the lesson.
bool IsClaimed(const Object& roadReward) {
    const auto* item = roadReward.GetInParents<TrophyRoadItem>();
    return !item || item->GetState() == TrophyRoadItem::States::Claimed;
}

bool IsFirstPassRewardClaimable() {
    const Object* reward = Pass::I ? Pass::I->GetFirstReward() : nullptr;
    const PassItem* row = reward ? reward->GetInParents<PassItem>() : nullptr;
    return row && row->GetState(PassItem::FREE) == PassItem::States::Unlocked;
}

}  // namespace

// What each step of the menu lessons does. A step whose target is not there leads on instead of darkening a screen
// that has nothing to tap.

void OnboardingController::PerformMenuStep(Stages lesson) {
    switch (lesson) {
    case Stages::TrophyRoad:
        PerformTrophyRoadStep();
        break;
    case Stages::Customization:
        PerformCustomizationStep();
        break;
    case Stages::BattlePass:
        PerformBattlePassStep();
        break;
    case Stages::ClubUpgrade:
        PerformClubUpgradeStep();
        break;
    case Stages::LevelMachine:
        PerformLevelMachineStep();
        break;
    case Stages::FirstGame:
    case Stages::SecondGame:
    case Stages::GemsMadness:
        PerformPlayStep();
        break;
    default:
        break;
    }
}

Routine OnboardingController::PointAtPlayOnceShown() {
    // After a match the lesson goes on while the results still cover the menu, and its Play button is hidden till then.
    const std::optional<Stages> lesson = stage;
    const auto isStillAsked = [this, lesson] { return stage == lesson && subStage == SubStages::Play; };
    co_await Until([&] { return !isStillAsked() || PlayButton()->IsActiveInHierarchy(); });
    if (isStillAsked()) {
        PointAt(PlayButton(), true, false);
    }
}

void OnboardingController::PerformPlayStep() {
    switch (subStage) {
    case SubStages::None:
    case SubStages::GameStarted:
        HideOverlay();
        break;
    case SubStages::TrophiesAdding:
        Home().tourButton->SetInteractable(false);
        Home().SetAllowedScreens({});
        break;
    case SubStages::TrophiesAdded:
        Home().tourButton->SetInteractable(true);
        SetSubStage(SubStages::Play);
        Home().SetAllowedScreens(HomeScreen::ALL_SCREENS);
        break;
    case SubStages::Home:
        HideOverlay();
        PointAt(&MainBar().GetIcon(HomeScreen::HOME), true, false);
        break;
    case SubStages::Play:
        HideOverlay();
        StartRoutine(PointAtPlayOnceShown());
        break;
    case SubStages::LevelMachineReady:
        HideOverlay();
        PointAt(MachinePlayButton(), true, false);
        break;
    default:
        break;
    }
}

void OnboardingController::PerformTrophyRoadStep() {
    switch (subStage) {
    case SubStages::TrophiesAdding: {
        const int trophies = TemporaryStorage::I->Trophies > 0 ? TemporaryStorage::I->Trophies : LESSON_TROPHIES;
        Home().tourButton->SetInteractable(false);
        // The trophies fly in from Play and the arrow that follows points there: the home screen must be the one shown.
        Home().SetAllowedScreens({HomeScreen::HOME});
        MainBar().SwitchScreen(HomeScreen::HOME, true);
        Home().SetAllowedScreens({});
        TrophyRoadScreen::I->RestartFill();
        TemporaryStorage::I->Trophies = trophies;
        Home().AnimateRewards(0, 0, trophies, std::nullopt, -1);
        break;
    }
    case SubStages::TrophiesAdded:
        if (!Home().CanClaimTrophyRoadRank) {
            // Play would start a match under the dark instead of leading to the road.
            Log::Info("The trophy road lesson finds no rank to claim; the ball lesson follows");
            InitOnboarding(Stages::Customization);
            break;
        }
        PointAt(PlayButton(), true, true);
        Delay(PLAY_GATE_SECONDS, [] {
            Home().tourButton->SetInteractable(true);
            Home().SetAllowedScreens({HomeScreen::TROPHY_ROAD});
        });
        break;
    case SubStages::TrophyRoadProgress:
        HideOverlay();
        Home().SetAllowedScreens({});
        break;
    case SubStages::TrophyRoadChestClaim:
        if (Object* claim = TrophyRoadScreen::I->GetOnboardingClaimButton(); claim && !IsClaimed(*claim)) {
            PointAt(claim, false, true);
        } else {
            Log::Info("The trophy road lesson finds its first reward claimed; the ball lesson follows");
            InitOnboarding(Stages::Customization);
        }
        break;
    case SubStages::TrophyRoadChestOpen:
        HideOverlay();
        break;
    default:
        break;
    }
}

void OnboardingController::PerformCustomizationStep() {
    switch (subStage) {
    case SubStages::Equipment:
        ShowEquipmentTab(true);
        CompleteCommonBall();
        break;
    case SubStages::Ball: {
        HideOverlay();
        EquipmentScreen::I->SwitchTab(Kind::Ball);
        Home().SetAllowedScreens(HomeScreen::ALL_SCREENS);
        EquipmentCard* first = EquipmentScreen::I->GetCard(Kind::Ball, 0);
        EquipmentCard* second = EquipmentScreen::I->GetCard(Kind::Ball, 1);
        const bool firstSelected = TemporaryStorage::I->GetCustomization(Kind::Ball) == 0;
        EquipmentCard* target = firstSelected ? second : first;
        EquipmentCard* other = firstSelected ? first : second;
        // A ball that is not the player's cannot be picked: a tap on it only says so, under the dark.
        if (!target || !other || target->State() != EquipmentCard::States::Owned) {
            Log::Info("The ball lesson finds no other ball to pick; the home tab follows");
            SetSubStage(SubStages::Home);
            break;
        }
        Explain({&target->GetObject(), &other->GetObject()}, "YouCanChangeBall", false, true, true);
        break;
    }
    case SubStages::Home:
        HideOverlay();
        PointAt(&MainBar().GetIcon(HomeScreen::HOME), true, false);
        break;
    default:
        break;
    }
}

void OnboardingController::PerformBattlePassStep() {
    switch (subStage) {
    case SubStages::OpenBattlePass:
        // The pass comes with the trophies of the rank before this lesson; a player who skipped there still gets it.
        TemporaryStorage::I->PassUnlocked = true;
        TemporaryStorage::I->EmotesUnlocked = true;
        MainBar().SwitchScreen(HomeScreen::HOME, true);
        if (Pass::I) {
            Pass::I->ToggleScroll(true);
        }
        HideOverlay();
        Explain({&Home().passButton->GetObject()}, "PassUnlocked", false, true, true);
        break;
    case SubStages::BattlePassOpened:
        HideOverlay();
        Delay(FIRST_REWARD_SECONDS, [this] {
            if (!IsAt(Stages::BattlePass, SubStages::BattlePassOpened)) {
                return;
            }
            if (!IsFirstPassRewardClaimable()) {
                // Nothing to claim: closing the pass ends the lesson.
                SetSubStage(SubStages::BattlePassClaim);
                return;
            }
            PointAt(Pass::I->GetFirstReward(), false, false);
            Pass::I->ToggleScroll(false);
        });
        break;
    case SubStages::BattlePassClaim:
        if (Pass::I) {
            Pass::I->ToggleScroll(true);
        }
        HideOverlay();
        break;
    default:
        break;
    }
}

void OnboardingController::PerformClubUpgradeStep() {
    switch (subStage) {
    case SubStages::Equipment:
        if (!TemporaryStorage::I->FirstClubUnlocked()) {
            Log::Info("The club lesson finds no club yet; the level machine lesson follows");
            SetSubStage(SubStages::ClubUpgraded);
            break;
        }
        TopUpFirstClub();
        ShowEquipmentTab(false);
        break;
    case SubStages::ClubUpgradeReady: {
        Home().SetAllowedScreens({});
        EquipmentScreen::I->SwitchTab(Kind::Club);
        HideOverlay();
        EquipmentCard* card = EquipmentScreen::I->GetUpgradableClubCard();
        if (!card) {
            Log::Info("The club lesson finds no club that can be upgraded; the level machine lesson follows");
            Home().SetAllowedScreens(HomeScreen::ALL_SCREENS);
            SetSubStage(SubStages::ClubUpgraded);
            break;
        }
        Explain({&card->GetObject()}, "ClubReadyUpgrade", false, true, true);
        break;
    }
    case SubStages::ClubUpgrade:
        Home().SetAllowedScreens(HomeScreen::ALL_SCREENS);
        HideOverlay();
        if (EquipmentWindow::I) {
            // From below, with the dialog under the hand: above the button are the stats that the upgrade raises.
            Explain({&EquipmentWindow::I->GetUpgradeButton()}, "UpgradeYourClub", false, true, true);
        }
        break;
    case SubStages::ClubUpgraded:
        HideOverlay();
        InitOnboarding(Stages::LevelMachine);
        break;
    default:
        break;
    }
}

void OnboardingController::PerformLevelMachineStep() {
    LevelEntryWindow* machine = LevelEntryWindow::I;
    switch (subStage) {
    case SubStages::None:
    case SubStages::GameStarted:
        HideOverlay();
        break;
    case SubStages::Play:
        PointAt(PlayButton(), true, false);
        break;
    case SubStages::ExplainLevelMachine:
        SetMachinePlayable(false);
        HideOverlay();
        if (machine) {
            ExplainRaised({&machine->GetCurrentSlot(0), &machine->GetCurrentSlot(1), &machine->GetCurrentSlot(2)},
                          "LevelMachineTutorial");
        }
        Delay(MACHINE_DIALOG_SECONDS, [this] {
            if (IsAt(Stages::LevelMachine, SubStages::ExplainLevelMachine)) {
                SetSubStage(SubStages::LevelsRolling);
            }
        });
        break;
    case SubStages::LevelsRolling:
        HideOverlay();
        if (machine) {
            machine->GenerateSlots();
        }
        break;
    case SubStages::LevelsRolled:
        HideOverlay();
        if (machine) {
            ExplainRaised({&machine->GetClubCard().GetElementIcon(0), &machine->GetFinalSlotElementIcon(0),
                           &machine->GetFinalSlotElementIcon(1), &machine->GetFinalSlotElementIcon(2)},
                          "LevelMachineElementsTutorial");
        }
        Delay(MACHINE_DIALOG_SECONDS, [this] {
            if (IsAt(Stages::LevelMachine, SubStages::LevelsRolled)) {
                SetSubStage(SubStages::LevelMachineReady);
            }
        });
        break;
    case SubStages::LevelMachineReady:
        SetMachinePlayable(true);
        HideOverlay();
        PointAt(MachinePlayButton(), true, false);
        break;
    default:
        break;
    }
}

}  // namespace vantorel
