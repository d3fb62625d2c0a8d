/*
 * Runs the window in which the reels draw the courses of the next match and the player picks a
 * club. GenerateSlots starts the reels and sets a timer to stop each one; the last reel to settle
 * ends the spin, shows the names and refreshes the club card. Two flags steer this: slotsGenerated
 * says that the reels have been spun for the current draw, slotsGenerating that the spin is still
 * going on. Expand slides the club picker in and out, and OnPlayButtonTapped either cuts the spin
 * short or starts the match.
 */
#include "game/ui/menus/machine/LevelEntryWindow.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/InterfaceParticles.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/onboarding/HintTrigger.h"
#include "game/onboarding/OnboardingController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/menus/equipment/ClubsSortWindow.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/menus/equipment/EquipmentStatsProgressBar.h"
#include "game/ui/menus/equipment/EquipmentTab.h"
#include "game/ui/menus/equipment/EquipmentWindow.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/machine/LevelEntrySlot.h"
#include "game/ui/menus/machine/LevelEntryWishWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/MenuActivator.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/buttons/CustomToggle.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/scrolling/TwoWayScrollRect.h"
#include "game/ui/toolkit/sound/SoundController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

// In seconds.
constexpr float START_STAGGER = 0.5f;
constexpr float STOP_STAGGER = 1;
constexpr float MATCH_STAGGER = 0.5f;

/// The tooltips of each reel's course: plain, and with the club's bonus.
constexpr std::array PLAIN_HINTS{48, 50, 52};
// UpdateCard reads both tables by reel, so they need an entry for each of the window's slots.
constexpr std::array BONUS_HINTS{47, 49, 51};

}  // namespace

REGISTER_COMPONENT(LevelEntryWindow);

void LevelEntryWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("slots", slots);
    fields.Require("courseNames", courseNames);
    fields.Require("playButton", playButton);
    fields.Require("clubCard", clubCard);
    fields.Require("statBars", statBars);
    fields.Require("leftArrow", leftArrow);
    fields.Require("rightArrow", rightArrow);
    fields.Require("mainAnim", mainAnim);
    fields.Add("slotAnimationLength", slotAnimationLength);
    fields.Require("wishButton", wishButton);
    fields.Require("uiLabel", uiLabel);
    fields.Require("uiLabelIcon", uiLabelIcon);
    fields.Require("wishText", wishText);
    fields.Require("autoselectObject", autoselectObject);
    fields.Require("autoSelectButton", autoSelectButton);
    fields.Require("coinBurst", coinBurst);
    fields.Require("lockOverlay", lockOverlay);
    fields.Require("lockedClubsText", lockedClubsText);
    fields.Require("mainWindow", mainWindow);
    fields.Require("clubCardsWindow", clubCardsWindow);
    fields.Require("clubs", clubs);
    fields.Require("clubsList", clubsList);
    fields.Require("clubsCloseButton", clubsCloseButton);
    fields.Require("clubsSortButton", clubsSortButton);
    fields.Add("topScrollAmount", topScrollAmount);
    fields.Add("bottomScrollAmount", bottomScrollAmount);
    fields.Add("animationSpeed", animationSpeed);
    fields.Require("debugButtons", debugButtons);
    fields.Require("element", element);
    fields.Require("chance", chance);
    fields.Require("multiplier", multiplier);
    fields.Require("result", result);
    fields.AddHandler("RerollTest", [this] { RerollTest(); });
}

void LevelEntryWindow::Create() {
    Window::Create();
    // Open behind the loading screen until the club picker's list is built.
    KeepOpen = true;
    playButton->OnTap.Subscribe(this, &LevelEntryWindow::OnPlayButtonTapped);
    // Kept before UpdateLabel can put an element's icon in its place; it comes back when no wish
    // is running.
    defaultElementIcon = uiLabelIcon->sprite;
    wishButton->OnTap.Subscribe(this, [this] {
        // The courses are already drawn while the reels turn, so a wish has to wait for the spin
        // to end.
        if (!slotsGenerating) {
            SharedWindowManager::Open<LevelEntryWishWindow>();
        }
    });
    OnOpened.Subscribe(this, &LevelEntryWindow::OnWindowOpened);
    clubCard->OnTap.Subscribe(this, [this] { Expand(true); });
    clubsCloseButton->OnTap.Subscribe(this, [this] { Expand(false); });
    // One screen below its place, where Expand also parks it when it closes.
    clubCardsWindow->position.y = -Helper::GetScreenHeight();
    autoSelectButton->OnTap.Subscribe(this, &LevelEntryWindow::SwitchAutoSelect);
    autoselectObject->SetActive(TemporaryStorage::I->AutoselectExplained);
    UpdateAutoselectButton();
    // The text shows one more than the stored rank, so 4 reads as 5.
    Helper::SetText(lockedClubsText, Helper::Translate("ClubsUnlockAt") + " " +
                                         std::to_string(TemporaryStorage::I->FirstClubUnlockRank() + 1));
    const OnboardingController& onboarding = *OnboardingController::I;
    // An empty saved stage compares lower than any stage, so a player without one gets no draw
    // here.
    if (onboarding.LastStage() >= OnboardingStage::FirstGame && !onboarding.PowerupOnboarding()) {
        TemporaryStorage::I->GenerateLevels(false, 1);
    }
    element->SetText("A");
    chance->SetText("0");
    multiplier->SetText("3");
    debugButtons->SetActive(DevelopMenuController::DebugMode);
}

void LevelEntryWindow::Start() {
    Window::Start();
    // A fade of no length hides the button at once, as the picker starts closed.
    TweenFade(clubsCloseButton->GetObject().Get<CanvasGroup>(), 0, 0);
    TemporaryStorage::I->LevelsGenerated.Subscribe(this, &LevelEntryWindow::OnLevelsGenerated);
    clubsSortButton->OnTap.Subscribe(this, [] { SharedWindowManager::Open<ClubsSortWindow>(); });
    if (ClubsSortWindow::I) {
        ClubsSortWindow::I->OnSortRequested.Subscribe(this, &LevelEntryWindow::SortClubs);
    }
    if (EquipmentWindow::I) {
        // Passing slotsGenerating keeps the bonus off the card during a spin, where it would give
        // away the courses before the reels show them.
        EquipmentWindow::I->OnUpdated.Subscribe(this, [this](bool upgraded) { UpdateCard(upgraded, slotsGenerating); });
    }
    Customization::OnCustomizationSelected.Subscribe(this, [this](Customization&) {
        mainAnim->Play(0);
        // The card changes half a second into the animation. slotsGenerating is read at that
        // moment and not at the tap, so a spin begun in between still hides the bonus.
        Delay(MATCH_STAGGER, [this] { UpdateCard(false, slotsGenerating); });
    });
    TemporaryStorage& player = *TemporaryStorage::I;
    player.ElementWishReset.Subscribe(this, &LevelEntryWindow::UpdateLabel);
    player.ElementWishChanged.Subscribe(this, &LevelEntryWindow::UpdateLabel);
    player.ElementWishCountdownChanged.Subscribe(this, [this](TimeSpan left) { uiLabel->SetRemainingTime(left); });
    // The events above report changes only, so a wish that is already running has to be shown by
    // hand.
    UpdateLabel();
    clubs->SetVisible(true);
    // The callback releases the KeepOpen set in Create and closes the window, which has only been
    // open to build this list.
    clubs->Init(
        Enums::Customization::Club, *clubsList,
        [this] {
            KeepOpen = false;
            SetActive(false);
        },
        true);
}

void LevelEntryWindow::UpdateLabel() {
    const TemporaryStorage& player = *TemporaryStorage::I;
    const bool running = player.elementWishEndTime.has_value();
    if (running) {
        Helper::SetText(wishText, "");
    } else {
        Helper::Translate(wishText, "LevelsWish");
    }
    uiLabel->GetObject().SetActive(running);
    uiLabelIcon->sprite = running ? Helper::I->GetElementIcon(player.ElementWish()) : defaultElementIcon;
}

Object& LevelEntryWindow::GetUILabel() const {
    return wishButton->GetObject();
}

Object& LevelEntryWindow::GetCurrentSlot(int index) const {
    return slots.at(index)->GetSlot(1);
}

Object& LevelEntryWindow::GetFinalSlotElementIcon(int index) const {
    return slots.at(index)->GetFinalSlotElementIcon().GetObject();
}

void LevelEntryWindow::OnWindowOpened(bool opened) {
    if (!opened) {
        // The hint ends with the window, or its dark would stay over a screen without the button.
        if (autoselectOnboarding && OnboardingOverlay::I) {
            autoselectOnboarding = false;
            OnboardingOverlay::I->Deactivate(true);
        }
        return;
    }
    // Reels not yet spun for this draw must not show through the card's bonus.
    UpdateCard(false, !slotsGenerated);
    const std::optional<OnboardingStage> saved = OnboardingController::I->LastStage();
    // Before the GemsMadness stage, opening the window does not spin the reels, and the close
    // button is hidden. An empty saved stage does not count as a lesson, so the reels spin as
    // usual.
    const bool lessonSpins = saved && *saved < OnboardingStage::GemsMadness;
    if (!slotsGenerated && !lessonSpins) {
        GenerateSlots();
    }
    // Makes up for a sort that was asked for while the list was hidden.
    if (sortRequested) {
        SortClubs();
    }
    wishButton->GetObject().SetActive(TemporaryStorage::I->ElementWishUnlocked);
    lockOverlay->SetActive(!TemporaryStorage::I->FirstClubUnlocked());
    UpdateLabel();
    const bool closable = !lessonSpins && OnboardingController::I->Stage() != OnboardingStage::PowerupMagnet;
    GetCloseButton()->GetObject().SetActive(closable);
}

void LevelEntryWindow::OnLevelsGenerated() {
    // The reels now show an outdated draw. An open window spins at once, a closed one when it is
    // next opened.
    slotsGenerated = false;
    if (GetObject().IsActiveInHierarchy() && IsOpened) {
        GenerateSlots();
    }
}

void LevelEntryWindow::GenerateSlots() {
    TemporaryStorage& player = *TemporaryStorage::I;
    // A null first course means that no match has been drawn, and the reels would have nothing to
    // stop on.
    if (!player.GeneratedLevels.front()) {
        player.GenerateLevels(false, 1);
    }
    slotsGenerated = true;
    slotsGenerating = true;
    // Hidden until the last reel settles, or the names would give the result away.
    ShowCourseNames(false);
    leftArrow->Play("Start Loop");
    rightArrow->Play("Start Loop");
    for (int reel = 0; reel < std::ssize(slots); ++reel) {
        slots[reel]->StartScrollWithDelay(reel);
        // Later reels start half a second apart but stop a whole second apart, so each spins
        // longer than the one before. With slotAnimationLength at 2, the stops come at 2.5, 3.5
        // and 4.5 seconds, after spins of 2.5, 3 and 3.5.
        const float stopAt = slotAnimationLength + START_STAGGER + STOP_STAGGER * static_cast<float>(reel);
        // The timer belongs to Helper and not to this window, so the reference is tested before it
        // is used.
        Helper::I->InvokeIn(stopAt, [self = Ref<LevelEntryWindow>(this), reel] {
            if (self) {
                self->StopScroll(reel);
            }
        });
    }
}

void LevelEntryWindow::StopScroll(int index) {
    LevelEntrySlot& reel = *slots.at(index);
    // The timer may come after a tap has already stopped the reel; it then finds another state and
    // does nothing.
    if (reel.State() != LevelEntrySlot::States::On) {
        return;
    }
    reel.StopScroll([self = Ref<LevelEntryWindow>(this), index](bool settled) {
        if (self) {
            self->OnReelStopped(index, settled);
        }
    });
}

void LevelEntryWindow::OnReelStopped(int index, bool settled) {
    const int last = static_cast<int>(slots.size()) - 1;
    // This branch runs once for each face of the reel as its settle begins, so what it starts has
    // to bear being repeated.
    if (!settled) {
        if (index == 0) {
            leftArrow->Play("Stop Loop");
        }
        if (index == last) {
            rightArrow->Play("Stop Loop");
        }
        SoundController::I->PlaySound(Enums::Sounds::SlotMachineSpinEnd);
        return;
    }
    // The spin counts as over when the last reel rests; the others need nothing more.
    if (index != last) {
        return;
    }
    SoundController::I->PlaySound(Enums::Sounds::SlotMachineSuccess);
    OnboardingController::I->LevelMachineStopped();
    // Has to be cleared before the rest: ExplainAutoselect gives up while it is set, and the play
    // button would go on stopping reels instead of starting the match.
    slotsGenerating = false;
    ShowCourseNames(true);
    if (slots.back()->IsCoinLevel()) {
        coinBurst->Play();
    }
    // The lesson runs on coins and a fixed course, so the card shows no elemental bonus.
    if (OnboardingController::I->Stage() == OnboardingStage::PowerupMagnet) {
        UpdateCard(false, true);
        return;
    }
    TemporaryStorage& player = *TemporaryStorage::I;
    // Returns without touching the card: choosing a club refreshes it through the handler set in
    // Start, after its animation.
    if (player.Autoselect && player.AutoselectClub) {
        player.AutoselectClub->Select();
        return;
    }
    UpdateCard(false, false);
    ExplainAutoselect();
}

void LevelEntryWindow::ExplainAutoselect() {
    TemporaryStorage& player = *TemporaryStorage::I;
    const auto clubs = player.Clubs();
    const auto complete = std::ranges::count_if(clubs, [](const Club* club) { return club->IsComplete(); });
    const std::optional<OnboardingStage> saved = OnboardingController::I->LastStage();
    // Explained once per player, and only when there is a choice to make: one complete club is not
    // enough, two are. The test for an empty stage must stand before the one that reads it.
    if (player.AutoselectExplained || complete < 2 || !IsOpened || !saved || *saved < OnboardingStage::GemsMadness) {
        return;
    }
    // The open picker pushes the switch off the screen, and the dark would leave nothing to tap; closing it explains.
    if (expanded || expanding || slotsGenerating) {
        return;
    }
    // Set even if there is no overlay to show the hint, so the switch still appears and stays.
    player.AutoselectExplained = true;
    autoselectObject->SetActive(true);
    if (!OnboardingOverlay::I) {
        return;
    }
    // Tells SwitchAutoSelect and the closing of the window that the overlay on screen is this hint
    // and is theirs to take down.
    autoselectOnboarding = true;
    OnboardingOverlay::I->Deactivate(false);
    OnboardingOverlay::I->ShowArrowAndWindow({&autoSelectButton->GetObject()}, "TurnOnAutoselect", false, true, true);
}

void LevelEntryWindow::SwitchAutoSelect() {
    TemporaryStorage& player = *TemporaryStorage::I;
    player.Autoselect = !player.Autoselect;
    UpdateAutoselectButton();
    if (autoselectOnboarding && OnboardingOverlay::I) {
        autoselectOnboarding = false;
        OnboardingOverlay::I->Deactivate(false);
    }
    // Outside a spin the club is chosen right away; during one, OnReelStopped does it when the
    // last reel rests.
    if (player.Autoselect && !slotsGenerating && player.AutoselectClub) {
        player.AutoselectClub->Select();
    }
}

void LevelEntryWindow::UpdateAutoselectButton() {
    autoSelectButton->Setup(TemporaryStorage::I->Autoselect);
}

void LevelEntryWindow::ShowCourseNames(bool shown) {
    const MatchLevels& levels = TemporaryStorage::I->GeneratedLevels;
    for (std::size_t reel = 0; reel < courseNames.size(); ++reel) {
        // In the lesson a reel can show a coin although a course is stored for it, so the reel is
        // asked too. Null courses count as coins, which keeps the translation below from reading
        // one.
        const bool coin = slots[reel]->IsCoinLevel() || !levels[reel];
        if (shown && !coin) {
            Helper::Translate(courseNames[reel], levels[reel]->translationID);
        } else {
            Helper::SetText(courseNames[reel], "");
        }
    }
}

void LevelEntryWindow::UpdateCard(bool upgraded, bool hideElementalBonus) {
    TemporaryStorage& player = *TemporaryStorage::I;
    Club& club = *player.GetCustomization<Club>(Enums::Customization::Club, -1);
    clubCard->Setup(club);
    // Without a bonus the reels' hints and animations are left as they are, and the bars get
    // zeros.
    const bool noBonus = hideElementalBonus || !player.FirstClubUnlocked() ||
                         OnboardingController::I->Stage() == OnboardingStage::PowerupMagnet;
    Club::Stats bonus{};
    if (!noBonus) {
        std::vector<int> icons;
        std::vector<std::vector<int>> groups;
        for (int reel = 0; reel < std::ssize(slots); ++reel) {
            LevelEntrySlot& slot = *slots[reel];
            // Clears the marks of the club shown before, whose matches may have been on other
            // reels.
            slot.ResetAllAnims();
            slot.ResetAllSlots();
            slot.GetFinalHint().SetInteractive(true);
            slot.GetFinalHint().SetHint(PLAIN_HINTS[reel]);
            const Level* level = player.GeneratedLevels[reel];
            if (!level || slot.IsCoinLevel() || !club.IsGoodAt(level->element)) {
                continue;
            }
            slot.GetFinalHint().SetHint(BONUS_HINTS[reel]);
            const int icon = clubCard->GetElementIconIndex(level->element);
            const auto known = std::ranges::find(icons, icon);
            // Reels that light the same icon share a group. If reels 0 and 2 match icon 1 and reel
            // 1 matches icon 0, icons is {1, 0} and groups is {{0, 2}, {1}}; the two lists stay
            // parallel.
            if (known == icons.end()) {
                icons.push_back(icon);
                groups.push_back({reel});
            } else {
                groups[known - icons.begin()].push_back(reel);
            }
        }
        MatchedElements(groups, icons);
        // One match earns the whole bonus, and further ones add nothing to it.
        if (!groups.empty()) {
            // Inside this block the name hides the parameter `upgraded`, which the sorting test
            // further down still reads.
            const Club::Stats upgraded = club.GetUpgradedStats(true);
            for (std::size_t stat = 0; stat < bonus.size(); ++stat) {
                // Only the gain goes on the bar: 40 raised to 45 gives 5, and a value that falls
                // gives 0.
                bonus[stat] = std::max(upgraded[stat] - club.stats[stat], 0);
            }
        }
    }
    for (std::size_t stat = 0; stat < statBars.size(); ++stat) {
        statBars[stat]->Init(Enums::Rarity::Rare, club.maxStats[stat], club.stats[stat], bonus[stat]);
    }
    using SortBy = ClubsSortWindow::SortBy;
    const SortBy key = ClubsSortWindow::I ? ClubsSortWindow::I->SortByValue() : SortBy::Rarity;
    // An upgrade can move a club only in these two orders; in the others the list is left alone.
    if (upgraded && (key == SortBy::Performance || key == SortBy::Upgradeable)) {
        SortClubs();
    }
}

void LevelEntryWindow::SortClubs() {
    // A hidden list is not sorted now; the request is kept, and OnWindowOpened carries it out.
    if (!GetObject().IsActiveInHierarchy() || !ClubsSortWindow::I) {
        sortRequested = true;
        return;
    }
    sortRequested = false;
    clubs->UpdateLists({}, ClubsSortWindow::I->SortByValue(), ClubsSortWindow::I->Ascending());
}

void LevelEntryWindow::Expand(bool active) {
    // Turned down during a slide too, since two sequences would pull the same panels in different
    // directions.
    if (active == expanded || expanding || !playButton->Interactable()) {
        return;
    }
    expanded = active;
    expanding = true;
    // Holds the window open for the length of the slide; the sequence's last step lets go again.
    KeepOpen = true;
    const float parked = -Helper::GetScreenHeight();
    Sequence(this)
        .Append(TweenMoveY(mainWindow.Get(), active ? topScrollAmount : 0, animationSpeed).Ease(Ease::OutCubic))
        .Join(TweenMoveY(clubCardsWindow.Get(), active ? topScrollAmount - bottomScrollAmount : parked, animationSpeed)
                  .Ease(Ease::OutCubic))
        .Join(TweenFade(clubsCloseButton->GetObject().Get<CanvasGroup>(), active ? 1 : 0, animationSpeed))
        // The list shows only the cards on screen, and the slide brings them there.
        .Join(TweenValue(this, 0, 1, animationSpeed, [this](float) { clubs->OnScroll(); }))
        .Call([this, active] {
            // Cleared before ExplainAutoselect, which returns at once while a slide is under way.
            expanding = false;
            KeepOpen = false;
            if (!active) {
                OnboardingController::I->WindowOpened(nullptr, false);
                ExplainAutoselect();
            }
        });
    // Onboarding hears of the opening as the slide starts, but of the closing only when it has
    // ended.
    if (active) {
        OnboardingController::I->WindowOpened(nullptr, true);
    }
}

void LevelEntryWindow::MatchedElements(const std::vector<std::vector<int>>& groups, const std::vector<int>& icons) {
    for (std::size_t group = 0; group < groups.size(); ++group) {
        // The groups light up one after another, the first at 0.5 seconds and the second at 1.
        const float delay = MATCH_STAGGER * static_cast<float>(group + 1);
        // The group is copied into the callback, because UpdateCard's lists are gone by the time
        // it runs.
        Delay(delay, [this, reels = groups[group], icon = icons[group]] {
            clubCard->GetElementAnim(icon).Play("In");
            if (IsOpened) {
                SoundController::I->PlayIngameSound(Enums::IngameSounds::Boosted);
            }
            for (const int reel : reels) {
                slots[reel]->GetFinalAnim().Play("In");
            }
        });
    }
}

void LevelEntryWindow::OnPlayButtonTapped() {
    if (slotsGenerating) {
        // If the last reel has not started, the tap starts those still waiting, so that they can
        // be stopped; running ones ignore it. Once it has started, no reel is started again, or
        // one that had already settled would spin a second time.
        const bool lastStarted = slots.back()->State() != LevelEntrySlot::States::Off;
        for (int reel = 0; reel < std::ssize(slots); ++reel) {
            if (!lastStarted) {
                slots[reel]->StartScroll();
            }
            StopScroll(reel);
        }
        return;
    }
    // The lesson plays its own fixed course and goes past HomeScreen, so the loading, the
    // onboarding and the hiding of the menu are set off here.
    if (OnboardingController::I->Stage() == OnboardingStage::PowerupMagnet) {
        UIController::I->OnLevelSelected(std::string(TemporaryStorage::powerupOnboardingLevels[1]));
        Loading::I->ShowLevelLoading(GameController::GameState::Menu);
        OnboardingController::I->GameStarted();
        MenuActivator::I->HideMenu();
    } else {
        HomeScreen::I->StartGame();
    }
    SetActive(false);
}

// Letters stand for elements by their distance from 'A', so "C" asks for 2, and drawn elements 0
// and 2 are shown as "A C".
void LevelEntryWindow::RerollTest() {
    // What cannot be read counts as 0, so that a stray key never stops the panel.
    const int wish = element->text.empty() ? 0 : element->text.front() - 'A';
    TemporaryStorage& player = *TemporaryStorage::I;
    player.GenerateElementsTest(wish, ParseNumber<int>(chance->text).value_or(0),
                                ParseNumber<int>(multiplier->text).value_or(0));
    std::string shown;
    for (const int drawn : player.elements) {
        shown += shown.empty() ? "" : " ";
        shown += static_cast<char>('A' + drawn);
    }
    Helper::SetText(result, shown);
}

}  // namespace vantorel
