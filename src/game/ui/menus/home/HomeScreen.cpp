/*
 * Wires the home menu: its buttons, side bars, chest slots and the main bar that moves between
 * screens. Create binds the taps and gives the chest buttons their slot numbers; Start then
 * listens to TemporaryStorage and paints the first state, since events tell only of later changes.
 * Feature buttons go through Open, which answers with a hint when no window comes back. A tap on
 * play passes several gates before a match starts. Chest and key changes repaint the slots from a
 * fresh copy of the pending chests, looked up by each button's ChestIndex.
 */
#include "game/ui/menus/home/HomeScreen.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Random.h"
#include "engine/platform/Console.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/TemporaryStorage.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/onboarding/HintManager.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/menus/chests/ChestOpening.h"
#include "game/ui/menus/chests/ChestUnlockWindow.h"
#include "game/ui/menus/emotes/EmotesWindow.h"
#include "game/ui/menus/equipment/EquipmentScreen.h"
#include "game/ui/menus/gems/GemsMadnessManager.h"
#include "game/ui/menus/gems/GemsMadnessWindow.h"
#include "game/ui/menus/home/TournamentButton.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/menus/notices/CloudInfoWindow.h"
#include "game/ui/menus/notices/RateUsWindow.h"
#include "game/ui/menus/pass/Pass.h"
#include "game/ui/menus/profile/ProfileScreen.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"
#include "game/ui/menus/shop/BuyBoosterWindow.h"
#include "game/ui/menus/shop/DealPurchaseWindow.h"
#include "game/ui/menus/treasure/GoldenTreasureWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/MenuActivator.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/displays/UIBall.h"
#include "game/ui/toolkit/displays/UIRewardGroup.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/sound/SoundController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

// In seconds.
constexpr float ONBOARDING_GATE_DELAY = 0.5f;
constexpr float TROPHY_ROAD_DELAY = 0.5f;
constexpr float RECOUNT_DELAY = 0.1f;

}  // namespace

REGISTER_COMPONENT(HomeScreen);

void HomeScreen::Describe(Fields& fields) {
    fields.Require("mainBar", mainBar);
    fields.Require("tourButton", tourButton);
    fields.Require("passButton", passButton);
    fields.Require("emotesButton", emotesButton);
    fields.Require("ballButton", ballButton);
    fields.Require("addChestButton", addChestButton);
    fields.Require("rateUsButton", rateUsButton);
    fields.Require("simulateNoInternetButton", simulateNoInternetButton);
    fields.Require("claimAllPassItemsButton", claimAllPassItemsButton);
    fields.Require("gemsMadnessProgressObject", gemsMadnessProgressObject);
    fields.Require("gemsMadnessButton", gemsMadnessButton);
    fields.Require("goldenTreasureButton", goldenTreasureButton);
    fields.Require("dealButton", dealButton);
    fields.Require("sideBarButtonTemplate", sideBarButtonTemplate);
    fields.Require("openChestButtons", openChestButtons);
    fields.Require("leftSideBar", leftSideBar);
    fields.Require("rightSideBar", rightSideBar);
    fields.Require("ball", ball);
    fields.Require("ballPivot", ballPivot);
    fields.Require("ballShadow", ballShadow);
    fields.Require("screenOverlay", screenOverlay);
    fields.Require("rewardBoosterIcon", rewardBoosterIcon);
    fields.Require("debugButtons", debugButtons);
    fields.Require("menuAnim", menuAnim);
    fields.Require("passAnimatorTarget", passAnimatorTarget);
    fields.Require("gemsAnimatorTarget", gemsAnimatorTarget);
    fields.Require("coinsAnimatorTarget", coinsAnimatorTarget);
    fields.Require("chestAnimatorTargets", chestAnimatorTargets);
    fields.Require("chestSprites", chestSprites);
    fields.Require("powerupSprites", powerupSprites);
    fields.Require("gemsMadnessProgressBar", gemsMadnessProgressBar);
    fields.Require("gemsMadnessReward", gemsMadnessReward);
    fields.Add("ballShadowHeightThreshold", ballShadowHeightThreshold);
}

// The count is taken when the delay ends and not at the call, so changes made in between are part
// of it.
void HomeScreen::UpdateHomeNotifications() {
    Delay(RECOUNT_DELAY, [this] {
        InGameNotifications::I->RegisterNotification(InGameNotifications::IDs::Home, CountNotifications());
    });
}

void HomeScreen::LevelSelect() {
    UIController::I->OpenLevelSelect();
}

void HomeScreen::Create() {
    I = this;
    Console::I->Register(this, "add.gm", "Add gems to gems madness", {"amount"}, [this](int amount) {
        TemporaryStorage::I->Gems += amount;
        AnimateRewards(amount, 0, 0, std::nullopt, -1);
    });
    // Starts from the children the bars already have, so buttons placed in the scene use up room
    // too. Index 0 is the left bar and 1 the right, as in AddButtonToSideBar: two on the left and
    // one on the right give {2, 1}.
    buttonsInSidebar = {leftSideBar->ChildCount(), rightSideBar->ChildCount()};
    tourButton->OnTap.Subscribe(this, &HomeScreen::OnPlayTapped);
    BindFeatureButtons();
    BindChestButtons();
    BindDeveloperButtons();
    BindMainBar();
}

// Listens first and paints afterwards, so a change raised by one of the later calls is not lost.
// Create must have run, because the chest slots are painted through the ChestIndex it assigns.
void HomeScreen::Start() {
    const TemporaryStorage& player = *TemporaryStorage::I;
    ListenToPlayer();
    ChestOpening::SettleSaved();
    OnboardingController::I->OnboardingStageChanged.Subscribe(this, &HomeScreen::UpdateOnboardingState);
    TrophyRoadScreen::I->OnLoadingFinished.Subscribe(this, &HomeScreen::UpdatePlayButton);

    UpdateBallSprite();
    UpdateGemsMadnessVisibility(false);
    // Subscribed before UpdateGems is called, so that this screen hears the report which that call
    // brings about.
    GemsMadnessManager::I->OnProgressChanged.Subscribe(this, &HomeScreen::UpdateGemsMadnessProgress);
    GemsMadnessManager::I->UpdateGems();
    UpdateGemsMadnessNotification();
    UpdateGoldenTreasureNotification();
    // True marks the first painting: chests that were already there appear without the sound of a
    // new one.
    UpdateChestsButtons(true);
    Delay(ONBOARDING_GATE_DELAY, [this] { UpdateOnboardingState(); });
    dealButton->GetObject().SetActive(false);
    passButton->GetObject().SetActive(player.PassUnlocked);
    emotesButton->GetObject().SetActive(player.EmotesUnlocked);
    goldenTreasureButton->GetObject().SetActive(player.GoldenTreasureUnlocked());
    // RewardBoosterChanged tells only of later changes, so a booster that is already running is
    // recognised here by its stored end time.
    ShowRewardBooster(player.rewardBoosterEndTime.has_value());
}

void HomeScreen::Refuse(const Object& tapped) {
    SoundController::I->PlaySound(Enums::Sounds::ClickLocked);
    HintManager::Instance->NewHintBubble(Helper::Translate("NotOpenYet"), tapped);
}

// Gives back the opened window, or null after telling the player at the button that it is not open
// yet. Callers that must call Init therefore test the result first, while the others can ignore
// it.
template <class T>
T* HomeScreen::Open(const CustomButton& button) {
    T* window = SharedWindowManager::Open<T>();
    if (!window) {
        Refuse(button.GetObject());
    }
    return window;
}

void HomeScreen::BindFeatureButtons() {
    passButton->OnTap.Subscribe(this, [this] {
        if (auto* pass = Open<Pass>(*passButton)) {
            pass->Init();
        }
    });
    emotesButton->OnTap.Subscribe(this, [this] { Open<EmotesWindow>(*emotesButton); });
    emotesButton->Fade(false, 0);
    dealButton->OnTap.Subscribe(this, [this] { Open<DealPurchaseWindow>(*dealButton); });
    goldenTreasureButton->OnTap.Subscribe(this, [this] { Open<GoldenTreasureWindow>(*goldenTreasureButton); });
    goldenTreasureButton->TapSound = Enums::Sounds::ClickGoldenTreasure;
    goldenTreasureButton->SwitchNotificationPosition();
    ballButton->OnTap.Subscribe(this, [this] {
        mainBar->SwitchScreen(EQUIPMENT);
        if (EquipmentScreen::I) {
            EquipmentScreen::I->SwitchTab(Enums::Customization::Ball);
        }
    });
    // Both buttons open the same window and differ only in the page: the event button shows the
    // play page, the progress object the ladder. The tap handler copies `button` and `playView`,
    // because the parameters are gone by the time of a tap.
    const auto bindGems = [this](CustomButton* button, bool playView) {
        button->TapSound = Enums::Sounds::ClickGemsMadness;
        button->OnTap.Subscribe(this, [button, playView] {
            if (auto* window = Open<GemsMadnessWindow>(*button)) {
                window->Init(playView);
            }
        });
    };
    bindGems(gemsMadnessButton, true);
    bindGems(gemsMadnessProgressObject, false);
}

void HomeScreen::BindDeveloperButtons() {
    addChestButton->OnTap.Subscribe(this, [this] {
        const int rarity = Random::I->Int(0, static_cast<int>(Enums::Rarity::Limited));
        TemporaryStorage::I->AddChest(static_cast<Enums::Rarity>(rarity));
        UpdateChestsButtons(false);
    });
    rateUsButton->OnTap.Subscribe(this, [] { SharedWindowManager::Open<RateUsWindow>(); });
    simulateNoInternetButton->OnTap.Subscribe(
        this, [] { CloudInfoWindow::I->Init(Loading::PauseReason::ConnectionLost, 0); });
    claimAllPassItemsButton->OnTap.Subscribe(this, [] { TemporaryStorage::I->ClaimAllPassItems(); });
    debugButtons->SetActive(DevelopMenuController::DebugMode);
}

// Each handler belongs to this screen and repaints just the part that its event concerns. The
// starting values do not come from here; Start reads those itself.
void HomeScreen::ListenToPlayer() {
    TemporaryStorage& player = *TemporaryStorage::I;
    player.GemsCountdownChanged.Subscribe(this, [this](TimeSpan left) { gemsMadnessButton->UpdateTime(left); });
    player.GoldenTreasureCountdownChanged.Subscribe(this,
                                                    [this](TimeSpan left) { goldenTreasureButton->UpdateTime(left); });
    player.DealCountdownChanged.Subscribe(this, [this](TimeSpan left) { dealButton->UpdateTime(left); });
    player.RewardBoosterCountdownChanged.Subscribe(this, [this](TimeSpan left) { tourButton->SetLabelText(left); });
    player.RewardBoosterChanged.Subscribe(this, &HomeScreen::ShowRewardBooster);
    player.GemsChanged.Subscribe(this, [this](const int&) { UpdateGemsMadnessNotification(); });
    player.OnPassUnlocked.Subscribe(this, [this](bool unlocked) { passButton->GetObject().SetActive(unlocked); });
    player.OnEmotesUnlocked.Subscribe(this, [this](bool unlocked) { emotesButton->GetObject().SetActive(unlocked); });
    player.KeysChanged.Subscribe(this, &HomeScreen::UpdateKeys);
    player.ChestChanged.Subscribe(this, [this] { UpdateChestsButtons(false); });
    player.ChestCountdownChanged.Subscribe(
        this, [this](TimeSpan left, int slot, const ChestSimple&) { UpdateChestCountdown(left, slot); });
    // The event covers every kind of customization, and only a new ball changes what this screen
    // shows.
    player.CustomizationChanged.Subscribe(this, [this](Enums::Customization kind, int) {
        if (kind == Enums::Customization::Ball) {
            UpdateBallSprite();
        }
    });
}

void HomeScreen::ShowRewardBooster(bool active) {
    rewardBoosterIcon->SetActive(active);
    tourButton->ToggleLabel(active);
}

// Runs once shortly after Start and again at each change of stage, so play is locked while the
// stage is TrophyRoad and freed as soon as it moves on.
void HomeScreen::UpdateOnboardingState() {
    dealButton->GetObject().SetActive(false);
    tourButton->SetInteractable(OnboardingController::I->Stage() != OnboardingStage::TrophyRoad);
}

// Emotes and pass add their full counts, but the treasure and each chest slot add at most one.
// With 2 emotes, 3 pass rewards, a marked treasure and 2 marked chests the sum is 8. The pass
// counts as 0 while it is locked or its window does not exist.
int HomeScreen::CountNotifications() const {
    const int emotes = InGameNotifications::I->GetNotificationCount(InGameNotifications::IDs::Emotes);
    const int pass = TemporaryStorage::I->PassUnlocked && Pass::I ? Pass::I->RewardsToClaim : 0;
    const auto chests = std::ranges::count_if(openChestButtons, &TournamentButton::GetNotification);
    return emotes + pass + (goldenTreasureButton->GetNotification() ? 1 : 0) + static_cast<int>(chests);
}

// Tries the wanted side first and, if it is full, calls itself once for the other. `retry` stops a
// second switch, so two full bars give null instead of an endless recursion. With a limit of 4 and
// bars at {4, 3}, asking for the left returns a button on the right and leaves {4, 4}.
TournamentButton* HomeScreen::AddButtonToSideBar(bool left, bool retry) {
    const std::size_t side = left ? 0 : 1;
    if (buttonsInSidebar[side] >= maxButtonsInSideBar) {
        return retry ? nullptr : AddButtonToSideBar(!left, true);
    }
    ++buttonsInSidebar[side];
    TournamentButton& button = Instantiate(*sideBarButtonTemplate, left ? *leftSideBar : *rightSideBar);
    button.GetObject().SetActive(true);
    // `side` is where the button really landed, which may not be the side asked for, so the
    // timeout frees room in the right bar.
    button.OnTimeout.Subscribe(this, [this, side] { --buttonsInSidebar[side]; });
    if (!left) {
        button.SwitchNotificationPosition();
    }
    return &button;
}

// ---- The main bar

void HomeScreen::SetAllowedScreens(std::vector<int> screens) {
    mainBar->SetAllowedScreens(std::move(screens));
}

void HomeScreen::BindMainBar() {
    mainBar->OnScrollStarted.Subscribe(this, &HomeScreen::OnScrollStarted);
    mainBar->OnButtonPressed.Subscribe(this, &HomeScreen::OnScrollEnded);
    mainBar->DefaultTab = HOME;
    SetAllowedScreens(ALL_SCREENS);
}

// Only the profile and the equipment are told that the player leaves; the other screens need no
// call here.
void HomeScreen::OnScrollStarted(int from) {
    OnboardingController::I->MainBarScrolled();
    if (from == PROFILE) {
        ProfileScreen::I->ScreenLeft();
    } else if (from == EQUIPMENT) {
        EquipmentScreen::I->ScreenLeft();
    }
}

// Entering the equipment returns early, so its list is not reset on arrival. Coming from there to
// the profile does both: the list goes back to its top and the profile is told that it was
// entered. Arriving home checks the gems event again.
void HomeScreen::OnScrollEnded(int to) {
    OnboardingController::I->MainBarScrolled(to);
    if (to == EQUIPMENT) {
        EquipmentScreen::I->ScreenEntered();
        return;
    }
    // The equipment's list is back at its top when the player comes again.
    if (mainBar->GetPreviousScreen() == EQUIPMENT) {
        EquipmentScreen::I->ScrollToTop(true);
    }
    if (to == PROFILE) {
        ProfileScreen::I->ScreenEntered();
    } else if (to == HOME) {
        UpdateGemsMadnessVisibility(true);
    }
}

// ---- Play

void HomeScreen::UpdatePlayButton() {
    TrophyRoadScreen::I->GetHighestUnlockedRank([this](int, bool claimed) { CanClaimTrophyRoadRank = !claimed; });
    tourButton->SetContentTextTranslated(CanClaimTrophyRoadRank ? "NewRank" : "Play");
    if (CanClaimTrophyRoadRank && SharedWindowManager::OpenedWindows.empty() && mainBar->GetCurrentScreen() == HOME) {
        SoundController::I->PlaySound(Enums::Sounds::TrophyRoadNewRank);
    }
}

void HomeScreen::StartGame() {
    GameController::I->PlayerStartedMatch();
    Loading::I->ShowLevelLoading(GameController::GameState::Menu);
    OnboardingController::I->GameStarted();
    MenuActivator::I->HideMenu();
}

// The gates are tried in order, and the first that applies takes the tap. A rank to claim leads to
// the trophy road, except in debug mode, where play goes on. Then comes an unexplained powerup.
// After the ClubUpgrade stage the level entry window opens; until then the match starts directly.
void HomeScreen::OnPlayTapped() {
    if (CanClaimTrophyRoadRank && !DevelopMenuController::DebugMode) {
        Delay(TROPHY_ROAD_DELAY, [this] { mainBar->SwitchScreen(TROPHY_ROAD); });
        return;
    }
    if (ExplainPowerup()) {
        return;
    }
    if (OnboardingController::I->IsAfterStage(OnboardingStage::ClubUpgrade)) {
        SharedWindowManager::Open<LevelEntryWindow>();
    } else {
        StartGame();
    }
}

// Returns true when an explanation took over, and the caller then drops the tap. One tap explains
// at most one powerup, in the order of the list: with Jump explained, Ghost locked and SuperAim
// unlocked but unexplained, the window opens for SuperAim.
bool HomeScreen::ExplainPowerup() {
    TemporaryStorage& player = *TemporaryStorage::I;
    for (const auto powerup : {Enums::Powerup::Jump, Enums::Powerup::Ghost, Enums::Powerup::SuperAim}) {
        if (!player.IsPowerupUnlocked(powerup) || player.IsPowerupExplained(powerup)) {
            continue;
        }
        if (powerup == Enums::Powerup::Ghost) {
            OnboardingController::I->InitOnboarding(OnboardingStage::PowerupMagnet);
            // Marked before the onboarding is asked, so it is tried only once. Its answer is
            // returned even when false, which leaves SuperAim for a later tap.
            player.SetPowerupExplained(powerup);
            return OnboardingController::I->PowerupOnboarding();
        }
        // When this window does not open, the loop goes on to the next powerup. Nothing is marked
        // as explained here.
        if (auto* window = SharedWindowManager::Open<BuyBoosterWindow>()) {
            window->Init(powerup, true);
            return true;
        }
    }
    return false;
}

// ---- The chest slots

void HomeScreen::BindChestButtons() {
    // ChestIndex must be set before any slot is painted, since UpdateChestsButtons and UpdateKeys
    // use it to index the pending chests. `openChestButtons` needs at least SLOT_COUNT entries in
    // slot order, because the countdown and the tap reach a button by its slot number.
    for (int slot = 0; slot < ChestsWrapper::SLOT_COUNT; ++slot) {
        TournamentButton& button = *openChestButtons[slot];
        button.ChestIndex = slot;
        button.OnTap.Subscribe(this, [this, slot] { OnChestTapped(slot); });
        button.SwitchNotificationPosition();
        button.SetNotification(false);
    }
}

// Repaints every slot from storage and hides the empty ones. The keys come last, because their
// marks depend on the same chests.
void HomeScreen::UpdateChestsButtons(bool initial) {
    const ChestsWrapper pending = TemporaryStorage::I->PendingChests();
    for (TournamentButton* button : openChestButtons) {
        const std::optional<ChestSimple>& chest = pending.chests[button->ChestIndex];
        button->GetObject().SetActive(chest.has_value());
        if (!chest) {
            continue;
        }
        button->SetChest(chest->Type);
        button->SetCanClaim(false, true);
        // Shows the full time that this type of chest takes to unlock; UpdateChestCountdown writes
        // the remaining time over it once a countdown reports.
        button->UpdateTime(std::chrono::minutes(EntryOf(TemporaryStorage::checkUnlockMinutes, chest->Type)));
        if (!initial) {
            SoundController::I->PlaySound(Enums::Sounds::ChestHomeAdded);
        }
    }
    UpdateKeys();
}

// Zero or less means that the chest is ready, so the button turns to claiming and no longer shows
// a time.
void HomeScreen::UpdateChestCountdown(TimeSpan timeLeft, int slot) {
    TournamentButton& button = *openChestButtons[slot];
    if (timeLeft > TimeSpan::zero()) {
        button.UpdateTime(timeLeft);
        return;
    }
    button.SetCanClaim(true, false);
    // A chest that is ready needs no key.
    if (button.GetNotification()) {
        button.SetNotification(false);
    }
}

// A slot is marked when a key could be spent on it: it holds a chest that is not ready, whose
// window the player has not yet opened with a key in hand, and there is at least one key. Empty
// slots lose their mark too.
void HomeScreen::UpdateKeys() {
    const ChestsWrapper pending = TemporaryStorage::I->PendingChests();
    for (TournamentButton* button : openChestButtons) {
        const std::optional<ChestSimple>& chest = pending.chests[button->ChestIndex];
        button->SetNotification(chest && !chest->WindowOpened && !chest->CanClaim() && TemporaryStorage::I->Keys > 0);
    }
}

// A ready chest is claimed at once and no window opens. Otherwise the unlock window is opened and
// told which slot it serves.
void HomeScreen::OnChestTapped(int slot) {
    TemporaryStorage& player = *TemporaryStorage::I;
    if (player.CanClaimChest(slot)) {
        player.ClaimChest(slot, false);
        return;
    }
    if (auto* window = Open<ChestUnlockWindow>(*openChestButtons[slot])) {
        window->Init(slot);
    }
    ChestsWrapper pending = player.PendingChests();
    // Opening counts as seen only while the player has a key. With none, the flag stays off, so
    // the mark can still appear when a key arrives. `pending` is a local copy, and the change
    // reaches storage only through SetPendingChests, which must come before UpdateKeys reads it
    // again.
    if (auto& chest = pending.chests[slot]; chest && player.Keys > 0) {
        chest->WindowOpened = true;
        player.SetPendingChests(pending);
        UpdateKeys();
    }
}

}  // namespace vantorel
