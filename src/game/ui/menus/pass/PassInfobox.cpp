/*
 * Fills and places a bubble for the first content entry of a chest reward and runs its showing and
 * hiding. Show looks up what the rarity yields in TemporaryStorage, picks a side and plays the
 * opening animation; Update waits for a later press and calls Hide. The shown flag ties them
 * together and lets OnClosed go out once for each showing.
 */
#include "game/ui/menus/pass/PassInfobox.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {

REGISTER_COMPONENT(PassInfobox);

void PassInfobox::Describe(Fields& fields) {
    fields.Require("paddingTransform", paddingTransform);
    fields.Require("arrowLeft", arrowLeft);
    fields.Require("arrowRight", arrowRight);
    fields.Require("chestText", chestText);
    fields.Require("coinsText", coinsText);
    fields.Require("piecesText", piecesText);
    fields.Require("clubText", clubText);
    fields.Require("anim", anim);
    fields.Add("sideOffset", sideOffset);
}

void PassInfobox::Create() {
    object->SetActive(false);
}

void PassInfobox::Show(bool rightSided, const Reward& passItem) {
    // The first content's id must parse as a rarity, or nothing is shown.
    const std::string id = passItem.content.empty() ? "" : passItem.content.front().rewardID;
    const auto rarity = ParseEnum<Enums::Rarity>(id);
    if (!rarity) {
        Log::Error("A chest of the pass has no rarity: \"{}\"", id);
        return;
    }
    const TemporaryStorage& player = *TemporaryStorage::I;
    const auto index = static_cast<std::size_t>(*rarity);
    Helper::Translate(chestText, id + "Chest");
    Helper::Translate(piecesText, "Pieces", fmt::format("{}x ", player.GetChestSlotsByRarity(*rarity)));
    const std::vector<int>& clubChances = player.chancesForNewClubByChestRarity;
    Helper::Translate(clubText, "NewClub", fmt::format("{}% ", index < clubChances.size() ? clubChances[index] : 0));
    // Needs an entry for the rarity, since at() throws beyond the table's end; a missing club
    // chance reads as 0%.
    coinsText->text = Helper::FormatNumber(TemporaryStorage::chestCoinsByRarity.at(index));

    arrowRight->SetActive(rightSided);
    arrowLeft->SetActive(!rightSided);
    Object& panel = *paddingTransform;
    // The pivot lies on the panel's outer edge, so with an offset of 450 that edge sits at 450 or
    // -450 and the panel grows toward the middle.
    panel.pivot = Vec2(rightSided ? 1 : 0, 1);
    panel.position.x = rightSided ? sideOffset : -sideOffset;
    object->SetActive(true);
    shown = true;
    shownFrame = GameTime::I->Frame();
    anim->Play("In");
}

void PassInfobox::Hide() {
    if (std::exchange(shown, false)) {
        anim->Play("Out").OnComplete(this, [this] {
            // A new Show during the closing animation sets shown again, and its panel must stay.
            if (!shown) {
                object->SetActive(false);
            }
        });
        OnClosed.Raise();
    }
}

void PassInfobox::Update() {
    // The press of the tap that showed it is not one that closes it.
    if (shown && GameTime::I->Frame() > shownFrame && Input::I->WasPointerPressed()) {
        Hide();
    }
}

}  // namespace vantorel
