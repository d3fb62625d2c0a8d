/*
 * Shows one reward by switching on the widget of its kind and switching off the others. Coins and
 * keys depend on the kind alone, while chest, powerup and booster go through Reveal, which also
 * needs an id that names a value of their enum. A kind that none of the five handles leaves them
 * all hidden.
 */
#include "game/ui/toolkit/displays/RewardPreview.h"

#include "engine/scene/Fields.h"
#include "game/ui/toolkit/displays/UIBooster.h"
#include "game/ui/toolkit/displays/UIChest.h"
#include "game/ui/toolkit/displays/UIPowerup.h"

namespace vantorel {
namespace {

/// Switches the widget on if the content is of its kind and names something, and gives what it names.
template <class Enum>
std::optional<Enum> Reveal(Component& widget, Enums::Reward kind, const Reward::Content& content) {
    // The id is parsed only when the kind matches, so one that belongs to another kind cannot
    // switch this widget on.
    const std::optional<Enum> named = content.reward == kind ? ParseEnum<Enum>(content.rewardID) : std::nullopt;
    widget.GetObject().SetActive(named.has_value());
    return named;
}

}  // namespace

REGISTER_COMPONENT(RewardPreview);

void RewardPreview::Describe(Fields& fields) {
    fields.Require("nextCoins", nextCoins);
    fields.Require("nextKeys", nextKeys);
    fields.Require("nextPowerup", nextPowerup);
    fields.Require("nextBooster", nextBooster);
    fields.Require("nextChest", nextChest);
}

void RewardPreview::Show(const Reward::Content& content) {
    // Each widget is set on every call, so nothing of an earlier reward stays visible.
    nextCoins->SetActive(content.reward == Enums::Reward::Coins);
    nextKeys->SetActive(content.reward == Enums::Reward::Key);
    if (const auto rarity = Reveal<Enums::Rarity>(*nextChest, Enums::Reward::Chest, content)) {
        nextChest->SetRarity(*rarity);
    }
    if (const auto powerup = Reveal<Enums::Powerup>(*nextPowerup, Enums::Reward::Powerup, content)) {
        nextPowerup->SetIcon(*powerup);
    }
    if (const auto booster = Reveal<Enums::Booster>(*nextBooster, Enums::Reward::Booster, content)) {
        // Only the booster is given the amount.
        nextBooster->Init(*booster, content.amount);
    }
}

}  // namespace vantorel
