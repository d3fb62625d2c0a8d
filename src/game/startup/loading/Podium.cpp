/*
 * Shows up to three winners of a match on the loading screen, first with gems and balls, then with
 * clubs. SetWinner fills one step at a time, while Show and ShowClubs switch between the two
 * groups of objects under a shared title. ShowClubs does not activate the podium itself, so it
 * relies on an earlier Show. How far the player has come in the onboarding decides whether gems
 * and trophies appear.
 */
#include "game/startup/loading/Podium.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/replay/ReplayV1.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/UIBall.h"

namespace vantorel {
namespace {

constexpr int HOVER_REACH = 15;
constexpr float SHORTEST_HOVER_SECONDS = 0.5f;
constexpr float LONGEST_HOVER_SECONDS = 1.5f;

// False in the two lesson stages named here, in which the trophy line stays blank for every
// winner.
bool AreTrophiesKnown() {
    const auto stage = OnboardingController::I->LastStage();
    return stage != OnboardingStage::Controls && stage != OnboardingStage::ShotsAndTimeout;
}

}  // namespace

REGISTER_COMPONENT(Podium);

void Podium::Describe(Fields& fields) {
    fields.Require("finalResultGems", finalResultGems);
    fields.Require("finalResultClubs", finalResultClubs);
    fields.Require("finalResultTitle", finalResultTitle);
    fields.Require("finalResultAnim", finalResultAnim);
    fields.Require("finalResultPlayerNames", finalResultPlayerNames);
    fields.Require("finalResultTrophies", finalResultTrophies);
    fields.Require("finalResultBalls", finalResultBalls);
    fields.Require("finalResultCards", finalResultCards);
}

void Podium::Show() {
    const bool withGems = OnboardingController::I->LastStage() == OnboardingStage::OnboardingFinished;
    object->SetActive(true);
    finalResultGems->SetActive(true);
    finalResultClubs->SetActive(false);
    finalResultAnim->Play();
    Helper::Translate(finalResultTitle, withGems ? "GemsWinners" : "Winners");
    // Only children named "Gem" depend on the onboarding. The others are switched on in either
    // case, which also undoes an earlier Show without gems.
    for (const auto& child : finalResultGems->Children()) {
        child->SetActive(withGems || child->name != "Gem");
    }
}

void Podium::ShowClubs() {
    finalResultGems->SetActive(false);
    finalResultClubs->SetActive(true);
    Helper::Translate(finalResultTitle, "WinnersClubs");
}

void Podium::Hide() {
    finalResultAnim->Reset();
    object->SetActive(false);
}

// Fills or clears one step. A place outside 0 to 2 throws at the first lookup.
void Podium::SetWinner(int place, const ReplayV1* winner) {
    Label& name = *finalResultPlayerNames.at(place);
    UIBall& ball = *finalResultBalls.at(place);
    EquipmentCard& card = *finalResultCards.at(place);
    name.text = winner ? winner->playerName : "";
    finalResultTrophies.at(place)->text =
        winner && AreTrophiesKnown() ? fmt::format("<sprite index=0> {}", winner->trophies) : "";
    // Ball and card keep their last look when the step is empty, so they have to be hidden rather
    // than cleared.
    ball.GetObject().SetActive(winner != nullptr);
    card.GetObject().SetActive(winner != nullptr);
    if (!winner) {
        return;
    }
    const TemporaryStorage& storage = *TemporaryStorage::I;
    // Set in both cases, since the label may still carry the colour of an earlier winner.
    name.color = winner->passPurchased ? Helper::I->PassBoughtColor : WHITE;
    ball.SetBall(*storage.GetCustomization<Ball>(Enums::Customization::Ball, winner->ballSkin));
    card.Setup(*storage.GetCustomization<Club>(Enums::Customization::Club, winner->club));
    card.OverrideLevel(winner->clubLevel);
    card.DisableInteraction();
}

void Podium::Start() {
    for (const auto& child : finalResultGems->Children()) {
        // The sign is random too, so some children set out upward and others downward. With a
        // reach of -10, a child swings between its authored height and 10 units to one side of it,
        // not around it.
        const auto reach = static_cast<float>(Random::I->Int(-HOVER_REACH, HOVER_REACH));
        const float seconds = Random::I->Float(SHORTEST_HOVER_SECONDS, LONGEST_HOVER_SECONDS);
        TweenMoveY(child.get(), reach, seconds).Relative().Ease(Ease::InOutQuad).Loops(FOREVER, Loop::BackAndForth);
    }
}

}  // namespace vantorel
