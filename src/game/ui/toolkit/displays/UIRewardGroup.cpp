/*
 * Shows one reward at a time by switching between six ready-made parts, one for each kind that has
 * a picture. SetReward remembers the kind, hides the other parts through ShowOnly and hands over
 * to the method for that kind, which fills the part and sets the hint. The group can be reused, so
 * each call must undo what the previous reward left behind.
 */
#include "game/ui/toolkit/displays/UIRewardGroup.h"

#include <stdexcept>

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/UIBooster.h"
#include "game/ui/toolkit/displays/UIChest.h"
#include "game/ui/toolkit/displays/UIPowerup.h"

namespace vantorel {
namespace {

/// The kind that a reward names. One that names none is bad content, and showing it fails.
template <class Enum>
Enum KindOf(const Reward::Content& reward) {
    // The reward's ID is text and must match a name of the enum asked for, which differs by kind:
    // a rarity for a chest, a power-up or a booster for the others.
    const std::optional<Enum> kind = ParseEnum<Enum>(reward.rewardID);
    if (!kind) {
        throw std::invalid_argument(fmt::format("no reward is called \"{}\"", reward.rewardID));
    }
    return *kind;
}

constexpr int COINS_HINT = 12;
constexpr int KEYS_HINT = 13;

}  // namespace

REGISTER_COMPONENT(UIRewardGroup);

void UIRewardGroup::Describe(Fields& fields) {
    fields.Require("coins", coins);
    fields.Require("keys", keys);
    fields.Require("chest", chest);
    fields.Require("powerup", powerup);
    fields.Require("booster", booster);
    fields.Require("customization", customization);
    fields.Require("coinsText", coinsText);
    fields.Require("keysText", keysText);
    fields.Require("hintItems", hintItems);
}

void UIRewardGroup::SetReward(const Reward::Content& reward, bool showCount, Enums::Color color) {
    // An item has no tooltip, but whatever follows it in a reused group has.
    if (std::exchange(rewardType, reward.reward) == Enums::Reward::Customization) {
        // ShowCustomization switches the hints off, so the next reward switches them on again. If
        // that one is a customization too, it switches them off once more.
        hintItems->SetInteractive(true);
    }
    // Runs before the ID is parsed, so when a bad ID throws, the new part is already visible with
    // its former content.
    ShowOnly(rewardType);
    switch (rewardType) {
    case Enums::Reward::Coins:
        return ShowAmount(*coinsText, Helper::FormatNumber(reward.amount), showCount, COINS_HINT);
    case Enums::Reward::Key:
        // An amount of 3 reads "3x", while coins are written without a suffix.
        return ShowAmount(*keysText, Helper::FormatNumber(reward.amount) + "x", showCount, KEYS_HINT);
    case Enums::Reward::Chest:
        // Chests, boosters and customizations take no notice of showCount or the colour.
        return ShowChest(reward);
    case Enums::Reward::Powerup:
        return ShowPowerup(reward, showCount, color);
    case Enums::Reward::Booster:
        return ShowBooster(reward);
    case Enums::Reward::Customization:
        return ShowCustomization(reward);
    // Neither kind has a part here, so ShowOnly has hidden all six and nothing is left to fill.
    case Enums::Reward::Pack:
    case Enums::Reward::Level:
        return;
    }
}

// Sets every part on each call, so whatever the last reward showed is hidden without having to be
// known.
void UIRewardGroup::ShowOnly(Enums::Reward kind) {
    coins->SetActive(kind == Enums::Reward::Coins);
    keys->SetActive(kind == Enums::Reward::Key);
    chest->GetObject().SetActive(kind == Enums::Reward::Chest);
    powerup->GetObject().SetActive(kind == Enums::Reward::Powerup);
    booster->GetObject().SetActive(kind == Enums::Reward::Booster);
    customization->GetObject().SetActive(kind == Enums::Reward::Customization);
}

void UIRewardGroup::ShowAmount(Label& label, std::string text, bool showCount, int hintId) {
    // Hides only the number. The picture of the coins or keys stays, and the text is still
    // written.
    label.GetObject().SetActive(showCount);
    label.text = std::move(text);
    hintItems->SetHint(hintId);
}

void UIRewardGroup::ShowChest(const Reward::Content& reward) {
    // Sets just the rarity, so the chest stays open or closed as it was.
    chest->SetRarity(KindOf<Enums::Rarity>(reward));
    hintItems->SetHint(reward);
}

void UIRewardGroup::ShowPowerup(const Reward::Content& reward, bool showCount, Enums::Color color) {
    const Enums::Powerup kind = KindOf<Enums::Powerup>(reward);
    // The icon goes before the colour, because SetColor checks whether the chosen background has a
    // sprite.
    powerup->SetIcon(kind);
    powerup->SetCount(reward.amount);
    powerup->SetCountActive(showCount);
    powerup->SetColor(color);
    hintItems->SetHint(Helper::GetPowerupHint(kind));
}

void UIRewardGroup::ShowBooster(const Reward::Content& reward) {
    const Enums::Booster kind = KindOf<Enums::Booster>(reward);
    // For a booster the amount is its duration in minutes, not a count.
    booster->Init(kind, reward.amount);
    hintItems->SetHint(kind);
}

void UIRewardGroup::ShowCustomization(const Reward::Content& reward) {
    // Stays off until SetReward is next called on this group.
    hintItems->SetInteractive(false);
    customization->sprite = Sprite::Named(TemporaryStorage::I->GetCustomizationIcon(reward.rewardID));
    // An image without a sprite would fill its rectangle.
    customization->SetEnabled(static_cast<bool>(customization->sprite));
}

}  // namespace vantorel
