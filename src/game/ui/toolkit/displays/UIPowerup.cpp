/*
 * Shows a small picture on a background with a count or a word beside it. Each setter changes its
 * own part straight away, but SetColor looks at the background that SetIcon chose, so SetIcon
 * comes first.
 */
#include "game/ui/toolkit/displays/UIPowerup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {

REGISTER_COMPONENT(UIPowerup);

void UIPowerup::Describe(Fields& fields) {
    fields.Require("background", background);
    fields.Require("icon", icon);
    fields.Require("countText", countText);
    fields.Add("backgrounds", backgrounds);
    fields.Add("icons", icons);
    fields.Add("compactTextPosition", compactTextPosition);
}

void UIPowerup::SetIcon(Enums::Powerup powerup) {
    // Both arrays are indexed by the enum, and a value outside them throws.
    background->sprite = backgrounds.at(static_cast<std::size_t>(powerup));
    icon->sprite = icons.at(static_cast<std::size_t>(powerup));
}

void UIPowerup::SetColor(Enums::Color color) {
    // An image without a sprite would show as a plain rectangle, so a missing background is made
    // fully transparent instead of tinted.
    background->color = background->sprite ? Helper::I->GetColor(color) : WHITE.WithAlpha(0);
    countText->style = Helper::I->GetFontMaterial(color);
}

void UIPowerup::SetCount(int count, bool addTimes) {
    // A count of 3 reads "3x", or "3" without the suffix.
    countText->text = Helper::FormatNumber(count) + (addTimes ? "x" : "");
}

void UIPowerup::SetCountActive(bool active) {
    countText->GetObject().SetActive(active);
}

void UIPowerup::SetFreeText() {
    countText->text = Helper::Translate("Free");
}

void UIPowerup::SetCompactCount(bool compact) {
    Vec3& position = countText->GetObject().position;
    // The place from before the first move is kept once, so switching back and forth always
    // returns to it and not to the compact one.
    if (!originalTextPosition) {
        originalTextPosition = Vec2(position);
    }
    position = Vec3(compact ? compactTextPosition : *originalTextPosition, 0);
}

}  // namespace vantorel
