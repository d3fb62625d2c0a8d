/*
 * Fills one of three panels and places the tooltip and its arrow beside the trigger. Each SetHint
 * with a trigger writes its texts, if it has any, and passes its panel to Present. Present keeps a
 * fixed order, because each step needs the one before: choose the panel, lay it out, move the box,
 * then set the arrow and play the animation.
 */
#include "game/onboarding/HintBubble.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {
namespace {

// In canvas units.
constexpr float TRIGGER_GAP = 25;

/// Keeps an arrow off the rounded corners.
constexpr float ARROW_INSET = 60;

Rect BoundsIn(const Object& space, const Object& object) {
    const Rect bounds = ScreenBounds(object);
    return {ScreenToLocal(space, bounds.min), ScreenToLocal(space, bounds.max)};
}

}  // namespace

REGISTER_COMPONENT(HintBubble);

bool HintBubble::TopHalf(const Object& trigger) {
    // Screen y grows upwards here. A trigger exactly in the middle counts as being in the lower
    // half.
    return ScreenBounds(trigger).Center().y > Interface::ScreenSize().y / 2;
}

void HintBubble::Describe(Fields& fields) {
    Hint::Describe(fields);
    fields.Require("baseInfoGO", baseInfoGO);
    fields.Require("looboxInfoGO", looboxInfoGO);
    fields.Require("doiubleInfoGO", doiubleInfoGO);
    fields.Require("arrowUp", arrowUp);
    fields.Require("arrowDown", arrowDown);
    fields.Require("chestText", chestText);
    fields.Require("coinsText", coinsText);
    fields.Require("piecesText", piecesText);
    fields.Require("clubText", clubText);
}

void HintBubble::SetHint(std::string text, const Object& trigger) {
    hintText->text = std::move(text);
    Present(*baseInfoGO, trigger);
}

void HintBubble::SetHint(const Reward::Content& item, const Object& trigger) {
    const TemporaryStorage& storage = *TemporaryStorage::I;
    // An id that names no rarity is treated as a common chest.
    const Enums::Rarity rarity = ParseEnum<Enums::Rarity>(item.rewardID).value_or(Enums::Rarity::Common);
    const auto index = static_cast<std::size_t>(rarity);
    chestText->text = Helper::Translate(fmt::format("{}Chest", EnumName(rarity)));
    piecesText->text = Helper::Translate("Pieces", fmt::format("{}x ", storage.GetChestSlotsByRarity(rarity)));
    clubText->text =
        Helper::Translate("NewClub", fmt::format("{}% ", storage.chancesForNewClubByChestRarity.at(index)));
    coinsText->text = Helper::FormatNumber(TemporaryStorage::chestCoinsByRarity.at(index));
    Present(*looboxInfoGO, trigger);
}

void HintBubble::SetHint(const Object& trigger) {
    Present(*doiubleInfoGO, trigger);
}

void HintBubble::KeepFullyOnScreen() {
    ClampToParent();
    Log::Info("COOL");
}

void HintBubble::Present(const Object& panel, const Object& trigger) {
    for (const Ref<Object>& candidate : {baseInfoGO, looboxInfoGO, doiubleInfoGO}) {
        candidate->SetActive(candidate == &panel);
    }
    // The box has the size of its former content until it is laid out, and both alignments below
    // read that size.
    Interface::LayOutNow(*object);
    AlignBox(trigger);
    AlignArrows(trigger);
    Show();
}

void HintBubble::AlignBox(const Object& trigger) {
    const Rect bounds = BoundsIn(*object->Parent(), trigger);
    // From the edge of the trigger to the middle of the box. A box 200 high gives 125: below a
    // trigger whose lower edge is at 300, its middle goes to 175 and its upper edge to 275, which
    // leaves the gap of 25.
    const float distance = object->RectSize().y / 2 + TRIGGER_GAP;
    const float y = TopHalf(trigger) ? bounds.min.y - distance : bounds.max.y + distance;
    object->SetLocalPosition({object->LocalPosition().x, y, 0});
    ClampToParent();
}

void HintBubble::AlignArrows(const Object& trigger) {
    const bool pointsUp = TopHalf(trigger);
    arrowUp->SetActive(pointsUp);
    arrowDown->SetActive(!pointsUp);
    // A box 400 wide lets the arrow move 140 to either side, so a trigger at 180 gets its arrow at
    // 140. Boxes narrower than 120 give 0, which centres the arrow and keeps the limits of the
    // clamp in order. The trigger is measured in the space of the box, so the box must have been
    // moved already.
    const float reach = std::max(object->RectSize().x / 2 - ARROW_INSET, 0.0f);
    (pointsUp ? arrowUp : arrowDown)->position.x = std::clamp(BoundsIn(*object, trigger).Center().x, -reach, reach);
}

void HintBubble::ClampToParent() {
    const Rect room = object->Parent()->LocalRect();
    const Rect own = object->LocalRect();
    // Limits for the position, not for the edges: with a parent from -500 to 500 and a box from
    // -200 to 200, x stays from -300 to 300. The box has to fit into its parent, or the limits
    // cross.
    const Vec2 inside = glm::clamp(Vec2(object->LocalPosition()), room.min - own.min, room.max - own.max);
    object->SetLocalPosition(Vec3(inside, 0));
}

}  // namespace vantorel
