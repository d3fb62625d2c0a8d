/*
 * Draws a chest from two pieces of state, its rarity and whether it is open. Both setters store
 * their value and call Redraw, which works out the picture and the glow afresh, so they can be
 * called in either order. Create draws the initial state the same way.
 */
#include "game/ui/toolkit/displays/UIChest.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {

REGISTER_COMPONENT(UIChest);

void UIChest::Describe(Fields& fields) {
    fields.Require("sprite", sprite);
    fields.Require("glow", glow);
    fields.Add("anim", anim);
    fields.Require("closedChestSprites", closedChestSprites);
    fields.Require("openedChestSprites", openedChestSprites);
    fields.Add("glowPositions", glowPositions);
    fields.Add("rarity", rarity);
    fields.Add("isOpened", isOpened);
}

void UIChest::SetRarity(Enums::Rarity value) {
    rarity = value;
    Redraw();
}

void UIChest::SetOpened(bool opened) {
    isOpened = opened;
    Redraw();
}

void UIChest::StartAnim() {
    anim->Play(0);
}

Tween UIChest::Fade(bool visible, float seconds) {
    // The canvas group is added on first use, and fades the chest and its glow together.
    return TweenFade(&object->GetOrAdd<CanvasGroup>(), visible ? 1 : 0, seconds).Ease(Ease::Linear);
}

void UIChest::Redraw() {
    const auto index = static_cast<std::size_t>(rarity);
    const PassSO* season = TemporaryStorage::I ? TemporaryStorage::I->CurrentPass : nullptr;
    // A Limited chest without a current pass, or without any storage yet, falls back to its entry
    // in the arrays.
    if (rarity == Enums::Rarity::Limited && season) {
        sprite->sprite = Sprite::Named(season->GetLimitedChest(isOpened, false));
    } else {
        sprite->sprite = (isOpened ? openedChestSprites : closedChestSprites).at(index);
    }
    // The checked lookup throws for a rarity outside the arrays, which the int overload of
    // SetRarity can let in.
    glow->position = Vec3(glowPositions.at(index), 0);
    glow->SetActive(isOpened);
}

}  // namespace vantorel
