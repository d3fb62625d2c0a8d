/*
 * Presents the tapped club and carries out its selection and upgrade. Init stores the list card
 * with its club, dresses the window in the rarity's look and calls UpdateCard, which fills the
 * preview and the bars and leaves the buttons and hints to SetState. An upgrade comes in two
 * halves: Upgrade pays and starts the animation, and Upgrade_IncreaseLevel raises the shown level
 * and refreshes the window through OnUpdated. KeepOpen is set from the first half to the end of
 * the second.
 */
#include "game/ui/menus/equipment/EquipmentWindow.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/match/BoostNerfManager.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/menus/equipment/EquipmentStatsProgressBar.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/RewardAnimator.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

using States = EquipmentCard::States;

constexpr int HINT_LOCKED = 28;
constexpr int HINT_NOT_FOUND = 29;
constexpr int HINT_MORE_PARTS = 31;
constexpr int HINT_READY = 32;
constexpr int HINT_PARTS_BAR = 33;
constexpr int HINT_NO_COINS = 81;

}  // namespace

REGISTER_COMPONENT(EquipmentWindow);

void EquipmentWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("previewCard", previewCard);
    fields.Require("selectButton", selectButton);
    fields.Require("upgradeButton", upgradeButton);
    fields.Require("background", background);
    fields.Require("backgrounds", backgrounds);
    fields.Require("backgroundBottom", backgroundBottom);
    fields.Require("bottomBgColors", bottomBgColors);
    fields.Require("bottomBars", bottomBars);
    fields.Require("selectText", selectText);
    fields.Require("upgradeText", upgradeText);
    fields.Require("hintText", hintText);
    fields.Require("hintRow", hintRow);
    fields.Require("upgradeBars", upgradeBars);
    fields.Require("coinsLabel", coinsLabel);
    fields.Require("hintSlider", hintSlider);
    fields.Require("hintSelect", hintSelect);
    fields.Require("hintUpgrade", hintUpgrade);
    fields.Require("hintCoins", hintCoins);
    fields.Require("animator", animator);
    fields.Require("debugButtons", debugButtons);
    fields.AddHandler("Upgrade_IncreaseLevel", [this] { Upgrade_IncreaseLevel(); });
    fields.AddHandler("AddParts", [this] { AddParts(); });
}

void EquipmentWindow::Create() {
    Window::Create();
    TemporaryStorage& player = *TemporaryStorage::I;
    coinsLabel->UpdateValue(player.Coins);
    player.CoinsChanged.Subscribe(this, [this](int coins) { coinsLabel->UpdateValue(coins); });
    previewCard->DisableInteraction();
    selectButton->OnTap.Subscribe(this, &EquipmentWindow::Select);
    upgradeButton->OnTapCoinsCheck.Subscribe(this, &EquipmentWindow::Upgrade);
    OnUpdated.Subscribe(this, &EquipmentWindow::UpdateCard);
    debugButtons->SetActive(DevelopMenuController::DebugMode);
}

void EquipmentWindow::Init(EquipmentCard& tappedCard) {
    card = &tappedCard;
    // Null for a card of another kind. UpdateCard, Select and both upgrade steps then leave the
    // club's part of the window alone.
    club = dynamic_cast<Club*>(tappedCard.GetCustomization());
    const Enums::Rarity rarity = card->VisualRarity();
    // The rarity serves as the index for the sprites, colours and bars, so their order must follow
    // the enum. A value past the end makes `at` throw, whereas a missing bar just leaves none
    // shown.
    const auto index = static_cast<std::size_t>(rarity);
    background->sprite = backgrounds.at(index);
    backgroundBottom->color = bottomBgColors.at(index);
    // The cast relies on the colours having the same numbers as the rarities they stand for.
    hintText->style = Helper::I->GetFontMaterial(static_cast<Enums::Color>(rarity));
    for (std::size_t bar = 0; bar < bottomBars.size(); ++bar) {
        bottomBars[bar]->SetActive(bar == index);
    }
    UpdateCard(false);
}

// Ignores its argument, which is there to match OnUpdated. It returns early too when the list card
// has been destroyed, as the tab does when it releases its cards.
void EquipmentWindow::UpdateCard(bool) {
    if (!card || !club) {
        return;
    }
    const Club::Stats points = club->GetUpgradedStats(false);
    previewCard->Setup(*club);
    const bool upgradable = card->State() == States::Upgradable;
    // Stops at the shorter of bars and points. The club's own stats and maxStats are read with the
    // same index and must be at least as long.
    for (std::size_t stat = 0; stat < upgradeBars.size() && stat < points.size(); ++stat) {
        // The gain of the next level is passed only while the upgrade can be made now; otherwise
        // it is 0.
        upgradeBars[stat]->Init(card->VisualRarity(), club->maxStats[stat], club->stats[stat],
                                upgradable ? points[stat] : 0);
    }
    SetState(card->State());
    // At the top level there is no next one to look up, so the row is hidden and the texts stay
    // untouched.
    const bool atTop = club->level >= Club::TopLevel();
    hintRow->SetActive(!atTop);
    if (!atTop) {
        // For a club at level 3 the text names level 4, while the trophies are looked up with 3,
        // just as Upgrade does.
        const int trophies = EntryOf(TemporaryStorage::I->clubTrophiesForUpgrade, club->level);
        const std::string text = ReplaceAll(Helper::Translate("UpgradeHint1"), "[X]", std::to_string(club->level + 1));
        hintText->text = ReplaceAll(text, "[Y]", std::to_string(trophies));
    }
}

void EquipmentWindow::SetState(States state) {
    const bool selected = club && TemporaryStorage::I->GetCustomization<Club>(Enums::Customization::Club, -1) == club;
    const std::string label = Helper::Translate(selected ? "Selected" : "Select");
    // Clears the hints before the early return, so that those of an earlier state don't remain
    // when there is nothing to show.
    ShowHints({});
    if (state == States::None || !club) {
        return;
    }
    const bool missing = state == States::Locked || state == States::NotOwned;
    // Only a maxed club hides the button. Every other state shows it again, since the window may
    // have shown a maxed club before.
    upgradeButton->GetObject().SetActive(state != States::Max);
    upgradeButton->SetLabelText(club->UpgradePrice());
    // A missing club can't be selected, so its greyed button keeps the plain label.
    selectText->text = missing ? Helper::Translate("Select") : label;
    SetButtonLook(*selectButton, *selectText, !missing, Enums::Color::Blue);
    SetButtonLook(*upgradeButton, *upgradeText, state == States::Upgradable, Enums::Color::Yellow);
    // A locked or unowned club explains itself on all three places. An owned one that can't be
    // upgraded yet points to the parts, and a maxed one shows no hint at all.
    switch (state) {
    case States::Locked:
    case States::NotOwned: {
        const int hint = state == States::Locked ? HINT_LOCKED : HINT_NOT_FOUND;
        ShowHints({{hintSlider, hint}, {hintSelect, hint}, {hintUpgrade, hint}});
        break;
    }
    case States::Owned:
        ShowHints({{hintUpgrade, HINT_MORE_PARTS}, {hintSlider, HINT_PARTS_BAR}});
        break;
    case States::Upgradable:
        ShowHints({{hintSlider, HINT_READY}});
        break;
    default:
        break;
    }
}

// Closes the window even when the club was selected already; the selection itself is skipped then.
void EquipmentWindow::Select() {
    if (!club) {
        return;
    }
    if (TemporaryStorage::I->GetCustomization<Club>(Enums::Customization::Club, -1) != club) {
        club->Select();
        // During an upgrade SetState would set the upgrade button anew from the card's state,
        // although Upgrade has just disabled it.
        if (!KeepOpen) {
            SetState(card->State());
        }
    }
    SetActive(false);
}

void EquipmentWindow::Upgrade(bool hasCoins) {
    if (!club || card->State() != States::Upgradable) {
        return;
    }
    if (!hasCoins) {
        hintCoins->SetHint(HINT_NO_COINS);
        hintCoins->ShowHint();
        return;
    }
    TemporaryStorage& player = *TemporaryStorage::I;
    // Looked up before the purchase, so that the number matches the level that the hint was
    // showing.
    const int trophies = EntryOf(player.clubTrophiesForUpgrade, club->level);
    // Pays, credits and saves the new level at once, so that quitting during the animation loses nothing.
    if (!player.BuyClubUpgrade(*club)) {
        return;
    }
    // Set only once the purchase has gone through; a refused one leaves the window as it was.
    KeepOpen = true;
    // Keeps a second tap from paying again while the animation runs. UpdateCard sets the button
    // anew at the end through SetState.
    upgradeButton->SetInteractable(false);
    AddTrophies(trophies);
    animator->Play(0);
    if (BoostNerfManager::I) {
        BoostNerfManager::I->ClubUpgraded();
    }
    SoundController::I->PlaySound(Enums::Sounds::LevelUpStart);
}

void EquipmentWindow::Upgrade_IncreaseLevel() {
    SoundController::I->PlaySound(Enums::Sounds::LevelUpEnd);
    // The level must rise before OnUpdated is raised, because its listeners read the club again.
    // KeepOpen stays set until they have all run.
    if (club) {
        club->Upgrade_LevelOnly();
    }
    OnUpdated.Raise(true);
    KeepOpen = false;
}

// Leaves clubs that are locked, unowned or maxed as they are. Raising false tells the listeners
// that no upgrade took place.
void EquipmentWindow::AddParts() {
    if (!club || (card->State() != States::Owned && card->State() != States::Upgradable)) {
        return;
    }
    club->SetParts(club->Parts() + card->GetNextLevelPoints() / 2);
    OnUpdated.Raise(false);
}

Object& EquipmentWindow::GetUpgradeButton() const {
    return upgradeButton->GetObject();
}

// Without trophies to show, or without a home screen whose icon they can fly to, nothing is
// played.
void EquipmentWindow::AddTrophies(int trophies) {
    if (trophies <= 0 || !HomeScreen::I) {
        return;
    }
    RewardAnimator::I->Animate(upgradeButton->GetRewardAnimatorSource(0),
                               HomeScreen::I->mainBar->GetIcon(HomeScreen::TROPHY_ROAD), trophies, {}, false, nullptr,
                               Enums::Sounds::AddTrophies);
    HomeScreen::I->UpdatePlayButton();
}

void EquipmentWindow::ShowHints(std::initializer_list<std::pair<HintTrigger*, int>> hints) {
    // All three go off before the listed ones go on, so an empty list clears them. The coins hint
    // is left out because Upgrade shows it by itself.
    for (HintTrigger* hint : {hintSlider.Get(), hintSelect.Get(), hintUpgrade.Get()}) {
        hint->SetInteractive(false);
    }
    for (const auto& [hint, id] : hints) {
        hint->SetHint(id);
        hint->SetInteractive(true);
    }
}

void EquipmentWindow::SetButtonLook(CustomButton& button, Label& text, bool active, Enums::Color color) {
    button.SetInteractable(active);
    text.style = Helper::I->GetFontMaterial(active ? color : Enums::Color::Grey);
}

}  // namespace vantorel
