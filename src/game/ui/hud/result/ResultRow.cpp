/*
 * Holds one player's scores, gems and place, and draws them as a row of the result table. Result
 * drives it: SetScore fills a round's cell and the total, MoveTo slides the row to its new place,
 * and SetRewards shows what the match brought. The total shares its spot with a timeout icon and a
 * signal icon, so changes to either icon end in ShowTotalUnlessCovered. Two delayed actions,
 * timeoutFlash and gemLoss, can outlast the call that started them and are stopped before their
 * part of the row is drawn anew.
 */
#include "game/ui/hud/result/ResultRow.h"

#include <numeric>

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Shine.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/EmoteBubble.h"
#include "game/ui/hud/result/Result.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {
namespace {

constexpr float LIFTED_SCALE = 0.95f;

// In seconds.
constexpr float LIFT_SECONDS = 0.1f;
constexpr float SLIDE_SECONDS = 0.25f;
constexpr float TIMEOUT_FLASH_SECONDS = 1;
constexpr float GEM_LOSS_INTERVAL = 0.5f;

}  // namespace

REGISTER_COMPONENT(ResultRow);

// Result uses the same answer for the header, so that the header and the cells of the rounds
// appear and vanish by one rule.
bool ResultRow::AreRoundsShown() {
    const OnboardingController& onboarding = *OnboardingController::I;
    return onboarding.Stage() != OnboardingStage::ShotsAndTimeout && !onboarding.PowerupOnboarding();
}

void ResultRow::Cell::Describe(Fields& fields) {
    fields.Require("background", background);
    fields.Require("text", text);
    fields.Require("crown", crown);
    fields.Require("timeoutIcon", timeoutIcon);
}

void ResultRow::Describe(Fields& fields) {
    // The starting place comes from the scene, so a first sort that leaves the row where it was
    // laid out moves nothing.
    fields.Require("place", LastPosition);
    fields.Require("infoBackground", infoBackground);
    fields.Require("infoResult", infoResult);
    fields.Require("infoOverlay", infoOverlay);
    fields.Require("avatarBackground", avatarBackground);
    fields.Require("avatar", avatar);
    fields.Require("emote", emote);
    fields.Require("nameText", nameText);
    fields.Require("shineBorder", shineBorder);
    fields.Require("shineName", shineName);
    fields.Require("cell", cells);
    fields.Require("totalObject", totalObject);
    fields.Require("totalBackground", totalBackground);
    fields.Require("totalText", totalText);
    fields.Require("totalTimeoutIcon", totalTimeoutIcon);
    fields.Require("totalSignalIcon", totalSignalIcon);
    fields.Require("totalOutline", totalOutline);
    fields.Require("totalClock", totalClock);
    fields.Require("totalOverlay", totalOverlay);
    fields.Require("rewardGemsText", rewardGemsText);
    fields.Require("rewardCrownsText", rewardCrownsText);
    fields.Require("rewardTrophiesText", rewardTrophiesText);
    fields.Require("gemAnimation", gemAnimation);
    fields.Require("fontOutlines", fontOutlines);
    fields.Require("infoBackgrounds", infoBackgrounds);
    fields.Require("avatarBackgrounds", avatarBackgrounds);
    fields.Require("scoreBackgrounds", scoreBackgrounds);
    fields.Require("totalBackgrounds", totalBackgrounds);
}

void ResultRow::SetPlayerData(const std::string& name, Sprite picture, bool passPurchased) {
    nameText->text = name;
    nameText->color = passPurchased ? Helper::I->PassBoughtColor : WHITE;
    SetAvatar(picture);
    // The flag serves as an index: 0 is the plain background, 1 the one for a purchased pass.
    avatarBackground->sprite = avatarBackgrounds.at(passPurchased);
    shineBorder->playing = passPurchased;
    shineName->SetActive(passPurchased);
}

void ResultRow::SetAvatar(Sprite picture) {
    avatar->sprite = picture;
    // Without a picture the avatar is hidden, so no empty image is drawn.
    avatar->GetObject().SetActive(static_cast<bool>(picture));
}

void ResultRow::SetConnectionProblem(bool active) {
    infoOverlay->SetActive(active);
    totalOverlay->SetActive(active);
    totalSignalIcon->SetActive(active);
    ShowTotalUnlessCovered();
}

void ResultRow::SetScore(int round, int score, float time, int gems, bool timedOut) {
    Time = time;
    TimedOut.at(round) = timedOut;
    Gems.at(round) = gems;
    Score.at(round) = score;
    const Cell& cell = cells.at(round);
    cell.text->text = std::to_string(score);
    cell.text->GetObject().SetActive(!timedOut);
    cell.timeoutIcon->SetActive(timedOut);
    // Written after the new score is stored, so that the total includes it.
    totalText->text = Helper::FormatNumber(Total());
    if (timedOut) {
        // The cell keeps its timeout icon until the next score or Reset, but the total shows one
        // for just a second and then the number again.
        ShowTimeoutInTotal(true);
        timeoutFlash = Delay(TIMEOUT_FLASH_SECONDS, [this] { ShowTimeoutInTotal(false); });
    }
}

void ResultRow::SetCrown(int round, bool won) {
    Crowns.at(round) = won;
    cells.at(round).crown->SetActive(won);
}

void ResultRow::SetTie(Tie tie) {
    totalOutline->SetActive(tie != Tie::None);
    // Both tied states get the outline, and the clock marks only the row that is ahead in the tie.
    totalClock->SetActive(tie == Tie::Ahead);
}

void ResultRow::MoveTo(int place, Vec2 position) {
    // Stores the new place and compares the old one in a single step. A row that keeps its place
    // returns here, so a running slide is not started over.
    if (std::exchange(LastPosition, place) == place) {
        return;
    }
    // Two sequences would pull the row in different directions. A killed one may leave it
    // shrunken, but the new one ends at scale 1 after 0.1 + 0.25 + 0.1 = 0.45 seconds.
    positionAnimation.Kill();
    positionAnimation = Sequence(this)
                            .Append(TweenScale(object, LIFTED_SCALE, LIFT_SECONDS))
                            .Append(TweenMove(object, position, SLIDE_SECONDS))
                            .Append(TweenScale(object, 1.0f, LIFT_SECONDS));
}

void ResultRow::SetRewards(int trophies) {
    // Must come first, since it stops gemLoss and resets the animation that may be scheduled
    // below.
    ShowRewards(TotalGems(), GetCrowns(), trophies);
    if (LastPosition >= Result::PODIUM_PLACES) {
        // Places count from 0, so the rows below the podium are 3, 4 and 5, and their animations
        // start after 0, 0.5 and 1 second.
        const float delay = static_cast<float>(LastPosition - Result::PODIUM_PLACES) * GEM_LOSS_INTERVAL;
        gemLoss = Delay(delay, [this] { gemAnimation->Play(); });
    }
}

void ResultRow::Reset() {
    // LastPosition is left alone, since the row stays where it is and MoveTo compares against it.
    Time = 0;
    Score = {};
    ScoreWithoutPenalty = {};
    Gems = {};
    TimedOut = {};
    for (int round = 0; round < GameController::LEVEL_COUNT; ++round) {
        const Cell& cell = cells.at(round);
        cell.text->text.clear();
        cell.text->GetObject().SetActive(true);
        cell.timeoutIcon->SetActive(false);
        SetCrown(round, false);
    }
    totalText->text.clear();
    // Also stops a flash still under way, whose timer would otherwise fire into the emptied row.
    ShowTimeoutInTotal(false);
    SetTie(Tie::None);
    SetConnectionProblem(false);
    ShowRewards(0, 0, 0);
}

void ResultRow::SetIsFinalResult(bool isFinal) {
    totalObject->SetActive(!isFinal);
    infoBackground->GetObject().SetActive(!isFinal);
    infoResult->GetObject().SetActive(isFinal);
    // The two backgrounds may differ in size, and the overlay has to cover whichever is visible.
    infoOverlay->size = (isFinal ? infoResult : infoBackground)->GetObject().size;
}

void ResultRow::SetIsCurrentPlayer(bool active) {
    // Index 0 holds the look of the opponents and index 1 that of the player, in each of these
    // arrays.
    infoBackground->sprite = infoBackgrounds.at(active);
    infoResult->sprite = infoBackgrounds.at(active);
    totalBackground->sprite = totalBackgrounds.at(active);
    nameText->style = fontOutlines.at(active);
    totalText->style = fontOutlines.at(active);
    for (const Cell& cell : cells) {
        cell.background->sprite = scoreBackgrounds.at(active);
        cell.text->style = fontOutlines.at(active);
    }
}

void ResultRow::DisplayEmote(const Emote& shown) {
    emote->Play(shown);
}

int ResultRow::GetCrowns() const {
    // One is added to the rounds won: two crowns give 3, and a player without a crown still gets
    // 1.
    return static_cast<int>(std::ranges::count(Crowns, true)) + 1;
}

int ResultRow::TotalGems() const {
    return std::accumulate(Gems.begin(), Gems.end(), 0);
}

void ResultRow::Create() {
    // The first row among its siblings gets the player's look. Result takes the front of its rows
    // for the player, so the scene must list that same row first.
    SetIsCurrentPlayer(object->SiblingIndex() == 0);
}

void ResultRow::Start() {
    OnboardingController::I->OnboardingStageChanged.Subscribe(this, &ResultRow::ShowUnlockedColumns);
    // The event reports only later changes, so the current stage has to be applied once here.
    ShowUnlockedColumns();
}

void ResultRow::ShowUnlockedColumns() {
    for (const Cell& cell : cells) {
        cell.background->GetObject().SetActive(AreRoundsShown());
    }
    rewardGemsText->GetObject().SetActive(OnboardingController::I->LastStage() == OnboardingStage::OnboardingFinished);
    // Nothing here listens for a change of PassUnlocked; it is picked up at the next stage change
    // or when ShowRewards calls this method.
    rewardCrownsText->GetObject().SetActive(TemporaryStorage::I->PassUnlocked);
}

void ResultRow::ShowTimeoutInTotal(bool shown) {
    timeoutFlash.Stop();
    totalTimeoutIcon->SetActive(shown);
    ShowTotalUnlessCovered();
}

void ResultRow::ShowTotalUnlessCovered() {
    // Reads the icons themselves, so callers must switch them first. If a timeout flash ends
    // during a connection problem, the signal icon still covers the spot and the number stays
    // hidden until the connection is back.
    totalText->GetObject().SetActive(!totalTimeoutIcon->IsActive() && !totalSignalIcon->IsActive());
}

void ResultRow::ShowRewards(int gems, int crowns, int trophies) {
    Trophies = trophies;
    // A gem loss still waiting for its delay would otherwise play over the new numbers, or after
    // Reset.
    gemLoss.Stop();
    gemAnimation->Reset();
    rewardGemsText->text = Helper::FormatNumber(gems);
    rewardCrownsText->text = Helper::FormatNumber(crowns);
    rewardTrophiesText->text = Helper::FormatNumber(trophies);
    ShowUnlockedColumns();
}

}  // namespace vantorel
