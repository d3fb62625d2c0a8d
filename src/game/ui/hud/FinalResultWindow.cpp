/*
 * Credits a match's rewards while Init runs and animates them afterwards. Init takes one Offer,
 * and both the tiles and the crediting follow it. The labels first show the amounts before the
 * booster, while the members keep the multiplied ones, which ShowDouble puts on the labels later.
 * Gems lost outside the podium places may be offered again through LostGemsWindow, whose callback
 * then takes over starting the doubling. ReturnToMenu hands the same members to HomeScreen, so
 * they have to stay untouched until the window closes.
 */
#include "game/ui/hud/FinalResultWindow.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/result/Result.h"
#include "game/ui/hud/windows/LostGemsWindow.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/menus/gems/GemsMadnessManager.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/pass/Pass.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UIBall.h"
#include "game/ui/toolkit/displays/UIChest.h"
#include "game/ui/toolkit/displays/UIPowerup.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

/// The sequences of the doubling.
enum Doubling { LEISURELY, HURRIED };

// In seconds.
constexpr float PARTS_DELAY = 0.25f;
constexpr float PARTS_SECONDS = 1;
constexpr float LOST_GEMS_DELAY = 0.15f;
constexpr float LATE_DOUBLING_DELAY = 1;

void ShowAmount(Label& label, int amount) {
    label.text = "<sprite index=0> " + Helper::FormatNumber(amount);
}

void ShowTile(const Component& reward, bool shown) {
    reward.GetObject().Parent()->SetActive(shown);
}

// True only if these gems make the difference. With 0 levels to unlock now and 1 with the gems it
// is true; with 1 now and 2 with the gems it is false, because a reward is already waiting.
bool WouldReachReward(int gems) {
    const GemsMadnessManager& ladder = *GemsMadnessManager::I;
    return gems > 0 && ladder.GetUnlockableLevels(0) == 0 && ladder.GetUnlockableLevels(gems) > 0;
}

}  // namespace

REGISTER_COMPONENT(FinalResultWindow);

FinalResultWindow::Offer FinalResultWindow::Offer::Now() {
    TemporaryStorage& player = *TemporaryStorage::I;
    const OnboardingController& onboarding = *OnboardingController::I;
    const bool isMatch = !onboarding.PowerupOnboarding();
    // The last stage may be empty. An empty optional equals no stage and compares as less than
    // each of them, so without a saved stage there are neither gems nor a chest.
    return {
        .isLesson = !isMatch,
        .isMagnetLesson = onboarding.Stage() == OnboardingStage::PowerupMagnet,
        .gems = isMatch && onboarding.LastStage() == OnboardingStage::OnboardingFinished,
        .crowns = isMatch && player.PassUnlocked,
        .chest = isMatch && player.GetFreeChestIndex() >= 0 && onboarding.LastStage() >= OnboardingStage::LevelMachine,
        .club = isMatch && player.FirstClubUnlocked()};
}

void FinalResultWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("playerNameText", playerNameText);
    fields.Require("diamondsText", diamondsText);
    fields.Require("crownsText", crownsText);
    fields.Require("trophiesText", trophiesText);
    fields.Require("coinsText", coinsText);
    fields.Require("ball", ball);
    fields.Require("chest", chest);
    fields.Require("powerup", powerup);
    fields.Require("club", club);
    fields.Require("claimButton", claimButton);
    fields.Require("bottomInfoContainer", bottomInfoContainer);
    fields.Require("doubleAnim", doubleAnim);
    fields.AddHandler("ShowDouble", [this] { ShowDouble(); });
}

// Credits everything before the player can tap, so closing the window early loses nothing except a
// pending offer of lost gems.
void FinalResultWindow::Init(int position, int wonGems, int wonCrowns, int wonTrophies) {
    TemporaryStorage& player = *TemporaryStorage::I;
    // Taken before anything is credited: GiveChest may use up the last free chest slot, and a
    // later look would then hide the tile of the chest just given.
    const Offer offer = Offer::Now();
    const auto rarity = static_cast<Enums::Rarity>(Helper::GetIndexByProbability(player.chancesForResultChest));
    // Has to be set before the first call of Multiplier below.
    isBoosted = player.rewardBoosterEndTime.has_value();
    // Clears what an earlier opening left behind. GiveGems does not touch this when the gems are
    // lost, and ReturnToMenu would otherwise animate the old amount.
    gems = 0;
    others = -1;
    chestReward.reset();
    doubleAnim->Reset();

    ShowTiles(offer);
    // The single amounts go in before the crediting, because GiveGems overwrites this label with 0
    // outside the podium.
    ShowAmount(*diamondsText, wonGems);
    // The magnet lesson pays the gem amount in coins, hence the same number. In other cases the
    // coins tile is hidden.
    ShowAmount(*coinsText, wonGems);
    ShowAmount(*crownsText, wonCrowns);
    ShowAmount(*trophiesText, wonTrophies);

    if (offer.club) {
        GiveClubParts(position);
    }
    if (offer.chest) {
        GiveChest(rarity);
    }
    const bool offersGems = offer.gems && GiveGems(position, wonGems * Multiplier());
    crowns = offer.crowns ? wonCrowns * Multiplier() : 0;
    if (offer.crowns) {
        Pass::AddCrowns(crowns);
    }
    trophies = offer.isLesson ? 0 : wonTrophies * Multiplier();
    // With 20 won and a booster running, the label starts at 20, while 40 is credited and kept for
    // ShowDouble.
    if (offer.isMagnetLesson) {
        others = wonGems * Multiplier();
        player.Coins += others;
    } else if (offer.isLesson) {
        GivePowerup();
        // This lesson shows no amounts, so there is nothing to double.
        return;
    } else {
        player.Trophies += trophies;
    }
    // While lost gems are on offer the doubling is not started here, since the gem label still
    // reads 0. OnGemsBoughtBack starts it once there is an amount to double.
    if (isBoosted && !offersGems) {
        doubleAnim->Play(LEISURELY);
    }
}

// The first tap during the slow doubling swaps it for the quick one and sets the final numbers; a
// tap after that leaves. Between Init and the opening of the lost gems offer a tap does nothing,
// so the player cannot slip past the offer into the menu.
void FinalResultWindow::Claim() {
    if (doubleAnim->IsPlaying(LEISURELY)) {
        doubleAnim->Play(HURRIED);
        ShowDouble();
    } else if (IsOpened && !lostGemsOffer.IsRunning()) {
        ReturnToMenu();
    }
}

// Only writes labels from the members, so it does no harm when both a tap and the handler
// registered in Describe call it.
void FinalResultWindow::ShowDouble() {
    ShowAmount(*diamondsText, gems);
    ShowAmount(*crownsText, crowns);
    ShowAmount(*trophiesText, trophies);
    // Outside the magnet lesson this may be -1 or a power-up's number, but then the coins tile is
    // hidden.
    ShowAmount(*coinsText, others);
}

void FinalResultWindow::Create() {
    Window::Create();
    claimButton->TapSound = Enums::Sounds::ClickClaim;
    claimButton->OnTap.Subscribe(this, &FinalResultWindow::Claim);
    club->DisableInteraction();
}

void FinalResultWindow::ShowTiles(const Offer& offer) {
    const TemporaryStorage& player = *TemporaryStorage::I;
    playerNameText->GetObject().SetActive(!offer.club);
    playerNameText->text = offer.isLesson ? Helper::Translate("GreatJob") : std::string(player.Name);
    ball->GetObject().SetActive(!offer.club);
    ball->SetBall(*player.GetCustomization<Ball>(Enums::Customization::Ball, -1));
    club->GetObject().SetActive(offer.club);
    bottomInfoContainer->SetActive(offer.gems);
    ShowTile(*diamondsText, offer.gems);
    ShowTile(*crownsText, offer.crowns);
    ShowTile(*trophiesText, !offer.isLesson);
    ShowTile(*coinsText, offer.isMagnetLesson);
    ShowTile(*chest, offer.chest);
    ShowTile(*powerup, offer.isLesson && !offer.isMagnetLesson);
}

// The parts are credited at once. Only the card's count-up waits for its delay.
void FinalResultWindow::GiveClubParts(int position) {
    Club& selected = *TemporaryStorage::I->GetCustomization<Club>(Enums::Customization::Club, -1);
    const int parts = EntryOf(TemporaryStorage::clubPartsByPlace, position);
    selected.SetParts(selected.Parts() + parts);
    club->Setup(selected);
    club->CountUpParts(parts, PARTS_SECONDS).Delay(PARTS_DELAY);
}

void FinalResultWindow::GiveChest(Enums::Rarity rarity) {
    chest->SetRarity(rarity);
    chestReward = rarity;
    if (const int slot = TemporaryStorage::I->AddChest(rarity); slot >= 0) {
        TemporaryStorage::I->StartChestUnlock(slot);
    }
}

// `amount` already includes the booster. Inside the podium it is credited; outside, nothing is,
// and the result tells Init whether an offer is on its way.
bool FinalResultWindow::GiveGems(int position, int amount) {
    TemporaryStorage& player = *TemporaryStorage::I;
    if (position < Result::PODIUM_PLACES) {
        gems = amount;
        player.Gems += amount;
        return false;
    }
    ShowAmount(*diamondsText, 0);
    // Init adds this match's trophies only later, so the threshold is checked against the total
    // from before the match.
    if (player.Trophies < TemporaryStorage::LOST_GEMS_UNLOCK_TROPHIES || !WouldReachReward(amount)) {
        return false;
    }
    // Claim looks at this handle to hold back the return to the menu until the offer has opened.
    lostGemsOffer = Delay(LOST_GEMS_DELAY, [this, amount] { OfferLostGems(amount); });
    return true;
}

void FinalResultWindow::OfferLostGems(int amount) {
    // If the window cannot be opened, the gems are lost without an offer.
    if (auto* offer = SharedWindowManager::Open<LostGemsWindow>()) {
        offer->Init(amount, [amount] { I->OnGemsBoughtBack(amount); });
    }
}

void FinalResultWindow::OnGemsBoughtBack(int amount) {
    gems = amount;
    // Divides the booster out again so that the doubling has something to double: 20 won with a
    // booster arrive as 40, show as 20, and ShowDouble then writes 40.
    ShowAmount(*diamondsText, amount / Multiplier());
    if (isBoosted) {
        Delay(LATE_DOUBLING_DELAY, [this] { doubleAnim->Play(LEISURELY); });
    }
}

void FinalResultWindow::GivePowerup() {
    TemporaryStorage& player = *TemporaryStorage::I;
    const auto stage = OnboardingController::I->Stage();
    if (!stage) {
        return;
    }
    // Relies on the power-up lessons standing in the same order as Enums::Powerup, beginning with
    // PowerupJump, which gives 0. A new lesson or power-up has to keep both in step.
    others = static_cast<int>(*stage) - static_cast<int>(OnboardingStage::PowerupJump);
    const auto taught = static_cast<Enums::Powerup>(others);
    powerup->SetIcon(taught);
    powerup->SetColor(Enums::Color::Blue);
    powerup->SetCount(ONBOARDING_POWERUPS);
    // Tops up and never takes away: a player with 1 gets 2 more, one with 5 gets max(-2, 0), so
    // none.
    player.AddPowerup(taught, std::max(ONBOARDING_POWERUPS - player.GetPowerupCount(taught), 0));
}

void FinalResultWindow::ReturnToMenu() {
    const auto savedStage = OnboardingController::I->LastStage();
    if (savedStage == OnboardingStage::OnboardingFinished) {
        TemporaryStorage::I->GemsFirstGamePlayed = true;
    }
    Loading::I->FinishLoadingFromGame();
    HomeScreen::I->UpdatePlayButton();
    HomeScreen::I->UpdateGemsMadnessVisibility(true);
    GameController::I->PlayerClaimedRewards();
    // An empty stage compares as less than FirstGame, so a player without a saved stage sees no
    // reward animation.
    if (savedStage >= OnboardingStage::FirstGame) {
        HomeScreen::I->AnimateRewards(gems, crowns, trophies, chestReward, others);
    }
    SetActive(false);
}

}  // namespace vantorel
