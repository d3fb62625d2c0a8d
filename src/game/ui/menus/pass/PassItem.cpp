/*
 * Runs one row of the pass: a level badge with its bar, and a free and an exclusive side, each
 * with its own state. Pass calls Init with the two rewards, which sets icons, tooltips and taps
 * and subscribes the grant, and then drives the row through SetState. A tap on a claim button goes
 * through Claim, which raises OnClaim for the grant and for Pass's listeners, then looks at the
 * state they left to choose how the row ends up. The bar, the badge and its tooltip are shared by
 * both sides.
 */
#include "game/ui/menus/pass/PassItem.h"

#include "engine/animation/Rig.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Emote.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/UIBooster.h"
#include "game/ui/toolkit/displays/UIChest.h"
#include "game/ui/toolkit/displays/UIPowerup.h"

namespace vantorel {
namespace {

// Tooltip ids of the level badge.
constexpr int REACHED_HINT = 20;
constexpr int NEXT_HINT = 21;
constexpr int LOCKED_HINT = 22;

// Tooltip ids of the rewards.
constexpr int AVATAR_HINT = 10;
constexpr int EMOTE_HINT = 11;
constexpr int KEY_HINT = 13;
constexpr int ITEM_HINT = 17;
// Indexed by the numeric value of Enums::Booster, so the order has to follow that enum; at()
// throws for a value past the third.
constexpr std::array<int, 3> BOOSTER_HINTS{15, 85, 16};

// Badge pictures.
constexpr int BADGE_DEFAULT = 0;
// Picture 1, between these two, marks the next level: FadeTo pairs it with NEXT_HINT.
constexpr int BADGE_REACHED = 2;

bool IsEmote(std::string_view id) {
    return id.starts_with("emote");
}

void SetAlpha(Image& image, float alpha) {
    image.color.a = alpha;
}

}  // namespace

REGISTER_COMPONENT(PassItem);

// The four fields read with Add belong together: ShowIcons tests emote and pack and then writes to
// packHat and packAvatar, so a side with the first two needs the others as well.
void PassItem::Side::Describe(Fields& fields) {
    fields.Require("claimButton", claimButton);
    fields.Require("checkmark", checkmark);
    fields.Require("area", area);
    fields.Require("trigger", trigger);
    fields.Require("icons", icons);
    fields.Require("key", key);
    fields.Require("powerup", powerup);
    fields.Require("chest", chest);
    fields.Require("booster", booster);
    fields.Require("customization", customization);
    fields.Add("emote", emote);
    fields.Add("pack", pack);
    fields.Add("packAvatar", packAvatar);
    fields.Add("packHat", packHat);
}

void PassItem::Describe(Fields& fields) {
    fields.Add("animationSpeed", animationSpeed);
    fields.Require("progressBar", progressBar);
    fields.Require("fader", fader);
    fields.Require("levelText", levelText);
    fields.Require("ballIcon", ballIcon);
    fields.Require("crownIcon", crownIcon);
    fields.Require("freeArea", freeArea);
    fields.Require("bonusText", bonusText);
    fields.Require("lockImage", lockImage);
    fields.Require("fadeAnim", fadeAnim);
    fields.Require("exclusiveAnim", exclusiveAnim);
    fields.Require("middleTrigger", middleTrigger);
    fields.Require("middle", middle);
    fields.Require("dim", dim);
    fields.Require("track", track);
    fields.Require("free", sides[FREE]);
    fields.Require("exclusive", sides[EXCLUSIVE]);
}

void PassItem::Create() {
    // The height set in the scene is that of the full bar, so it has to be read before the bar is
    // emptied.
    progressBarHeight = progressBar->size.y;
    progressBar->size.y = 0;
    crownIcon->SetActive(false);
    bonusText->SetActive(false);
    for (const int item : {FREE, EXCLUSIVE}) {
        CustomButton* button = SideOf(item).claimButton->GetObject().Get<CustomButton>();
        if (!button) {
            Log::Error("The claim button of a pass row has no CustomButton");
            continue;
        }
        button->TapSound = Enums::Sounds::ClickClaim;
        button->OnTap.Subscribe(this, [this, item] { Claim(item); });
    }
    SetState(FREE, States::Locked, animationSpeed);
    // An owner's exclusive side starts like the free one; for other players it is Unavailable,
    // which shows the lock.
    SetState(EXCLUSIVE, TemporaryStorage::I->PassPurchased ? States::Locked : States::Unavailable, animationSpeed);
}

void PassItem::Init(const Reward& passItemFree, const Reward& passItemExclusive) {
    // The row number is the place among the siblings, so rows must be added in order with nothing
    // before them: the fourth child becomes level 3.
    const int row = object->SiblingIndex();
    isFirst = row == 0;
    levelText->text = Helper::FormatNumber(row);
    ballIcon->SetActive(isFirst);
    // Nothing leads up to the first level.
    track->SetActive(!isFirst);
    progressBar->SetActive(!isFirst);
    // Granted before the window's own listeners record the claim.
    OnClaim.Subscribe(this, [passItemFree, passItemExclusive](bool isExclusive) {
        (isExclusive ? passItemExclusive : passItemFree).Claim(nullptr, false);
    });
    UpdateIcons(passItemFree);
    UpdateIcons(passItemExclusive);
    BindArea(FREE, passItemFree);
    BindArea(EXCLUSIVE, passItemExclusive);
}

// The reward is captured by reference and must outlive the row, unlike the copies that Init's
// grant holds. Chests report a tap with their reward; without a chest, the first row's exclusive
// side reports one with null, on which Pass opens the purchase.
void PassItem::BindArea(int item, const Reward& reward) {
    CustomButton& area = *SideOf(item).area;
    const bool isChest = !reward.content.empty() && reward.content.front().reward == Enums::Reward::Chest;
    if (isChest) {
        area.OnTap.Subscribe(this, [this, item, &reward] { OnTap.Raise(item == EXCLUSIVE, &reward); });
    } else if (item == EXCLUSIVE && isFirst) {
        area.OnTap.Subscribe(this, [this] { OnTap.Raise(true, nullptr); });
    }
}

// ---- States

Sequence PassItem::SetState(int item, States state, float speed) {
    // Any negative speed asks for the row's own animationSpeed, while 0 is passed on as it is.
    speed = speed < 0 ? animationSpeed : speed;
    // The state changes before the animations run, so GetState gives the new one at once; Unlock
    // still needs the old one.
    const States previous = std::exchange(states.at(item), state);
    Side& side = SideOf(item);
    if (state == States::Unlocked) {
        return Unlock(item, speed, previous);
    }
    side.claimButton->GetObject().SetActive(false);
    switch (state) {
    case States::Locked:
        SetAlpha(*side.checkmark, 0);
        middleTrigger->SetHint(LOCKED_HINT);
        // The lock belongs to the exclusive side. Locked there means bought but not reached, so
        // the lock fades away.
        if (item == EXCLUSIVE) {
            TweenFade(lockImage.Get(), 0, speed).Ease(Ease::Linear);
        }
        break;
    case States::Unavailable:
        SetAlpha(*side.checkmark, 0);
        SetAlpha(*lockImage, 1);
        break;
    case States::Claimed:
        if (isBonus) {
            EmptyBonus(speed);
        } else {
            // A saved claim can come straight from Locked, without Unlock having filled the bar,
            // so it is filled here too.
            fader->FadeTo(BADGE_REACHED, speed);
            TweenHeight(progressBar.Get(), progressBarHeight, speed);
            TweenFade(side.checkmark.Get(), 1, speed).Ease(Ease::Linear);
        }
        break;
    case States::Unlocked:
        break;
    }
    return {};
}

Sequence PassItem::Unlock(int item, float speed, States previous) {
    middleTrigger->SetHint(REACHED_HINT);
    Side& side = SideOf(item);
    // The bonus level has no free reward to claim, so its free side opens without a button.
    const bool showsButton = !(isBonus && item == FREE);
    return Sequence(this)
        .Call([&side, showsButton, previous] {
            SetAlpha(*side.checkmark, 0);
            side.claimButton->GetObject().SetActive(showsButton);
            // Unlocking an open side again must not make its button flash, so only a newly opened
            // one fades in from 0.
            if (previous != States::Unlocked) {
                side.claimButton->alpha = 0;
            }
        })
        .Append(TweenFade(side.claimButton.Get(), 1, speed))
        .Join(item == EXCLUSIVE && previous == States::Unavailable ? TweenFade(lockImage.Get(), 0, speed) : Tween())
        .Join(TweenHeight(progressBar.Get(), progressBarHeight, speed))
        .Join(fader->FadeTo(BADGE_REACHED, speed))
        .Ease(Ease::Linear);
}

// Puts bar and badge back to their start, so that the bonus can fill up once more.
void PassItem::EmptyBonus(float speed) {
    TweenHeight(progressBar.Get(), 0, speed);
    fader->FadeTo(BADGE_DEFAULT, speed);
}

Sequence PassItem::FadeTo(int index, float speed) {
    if (index == 1) {
        middleTrigger->SetHint(NEXT_HINT);
    }
    return isBonus ? Sequence() : fader->FadeTo(index, speed);
}

void PassItem::SetAsBonus() {
    isBonus = true;
    SideOf(FREE).claimButton->GetObject().SetActive(false);
    freeArea->SetActive(false);
    levelText->GetObject().SetActive(false);
    bonusText->SetActive(true);
    crownIcon->SetActive(true);
}

Object& PassItem::GetFreeClaimButton() const {
    return sides[FREE].claimButton->GetObject();
}

// ---- Claiming

void PassItem::Claim(int item) {
    // A button that is still fading out must not grant twice.
    if (GetState(item) != States::Unlocked) {
        return;
    }
    Object& icons = *SideOf(item).icons;
    for (const auto& child : icons.Children()) {
        // The names come from the scene: a Glow, Shine or UIChest under another name would get the
        // claim effect as well.
        const bool isDecoration = child->name == "Glow" || child->name == "Shine" || child->name == "UIChest";
        if (!isDecoration && child->IsActiveInHierarchy()) {
            Helper::PlayMiniatureFX(*child, child->name == "Emote");
        }
    }
    // The state is read again afterwards because listeners may change it: an ordinary row is still
    // Unlocked and becomes Claimed, while the bonus row comes back Locked and is emptied.
    OnClaim.Raise(item == EXCLUSIVE);
    // The bonus row's listener locks it again, to be won once more.
    if (GetState(item) == States::Unlocked) {
        SetState(item, States::Claimed, animationSpeed);
    } else if (isBonus) {
        EmptyBonus(animationSpeed);
    }
}

// ---- Dimming while a chest's contents show

void PassItem::SetOverlay(Overlay state) {
    if (state == Overlay::Off) {
        fadeAnim->Play("Fade Out");
        exclusiveAnim->Play("Out");
        // Back under the dimming, which stays the row's last child.
        middle->SetSiblingIndex(object->ChildCount() - 1);
        // The order counts: among six children, middle goes to index 5, then dim takes 5 and
        // pushes middle to 4, so a side that was lifted ends up below both.
        dim->SetSiblingIndex(object->ChildCount() - 1);
        return;
    }
    fadeAnim->Play("Fade In");
    if (state == Overlay::HighlightExclusive) {
        exclusiveAnim->Play("In");
    }
    // Moves the tapped side past the dimming to the last place. The area's parent has to be a
    // direct child of the row, as the index is counted among the row's children.
    if (state != Overlay::On) {
        Object& lifted = *SideOf(state == Overlay::HighlightFree ? FREE : EXCLUSIVE).area->GetObject().Parent();
        lifted.SetSiblingIndex(object->ChildCount() - 1);
    }
}

// ---- Icons

void PassItem::UpdateIcons(const Reward& reward) {
    if (reward.content.empty()) {
        return;
    }
    // The reward's own flag picks the side, not the order of the calls in Init, and only its first
    // content entry is shown.
    Side& side = SideOf(reward.isExclusive ? EXCLUSIVE : FREE);
    const Reward::Content& content = reward.content.front();
    ShowIcons(side, content);
    const Enums::Color color = reward.isExclusive ? Enums::Color::Yellow : Enums::Color::Purple;
    switch (content.reward) {
    case Enums::Reward::Key:
        side.key->SetColor(color);
        side.key->SetCount(content.amount);
        side.trigger->SetHint(KEY_HINT);
        break;
    case Enums::Reward::Powerup: {
        const auto powerup = ParseEnum<Enums::Powerup>(content.rewardID);
        // An unknown id still gets a picture: Jump here, Reward for boosters and Common for
        // chests.
        side.powerup->SetIcon(powerup.value_or(Enums::Powerup::Jump));
        side.powerup->SetColor(color);
        side.powerup->SetCount(content.amount);
        side.trigger->SetHint(Helper::GetPowerupHint(powerup));
        break;
    }
    case Enums::Reward::Booster: {
        const auto booster = ParseEnum<Enums::Booster>(content.rewardID).value_or(Enums::Booster::Reward);
        side.booster->Init(booster, content.amount);
        side.trigger->SetHint(BOOSTER_HINTS.at(static_cast<std::size_t>(booster)));
        break;
    }
    case Enums::Reward::Chest:
        side.chest->SetRarity(ParseEnum<Enums::Rarity>(content.rewardID).value_or(Enums::Rarity::Common));
        // The chest's area shows what it holds instead.
        side.trigger->SetInteractive(false);
        break;
    case Enums::Reward::Customization:
        // The order of the tests decides: ids that start with emote come first, then those with
        // avatar anywhere in them, and the rest are looked up as customizations.
        if (IsEmote(content.rewardID)) {
            SetEmote(TemporaryStorage::I->GetEmote(content.rewardID));
            side.trigger->SetHint(EMOTE_HINT);
        } else if (content.rewardID.find("avatar") != std::string::npos) {
            const Avatar* avatar = TemporaryStorage::I->GetAvatar(content.rewardID);
            side.customization->sprite = avatar ? Sprite::Named(avatar->sprite) : Sprite();
            side.trigger->SetHint(AVATAR_HINT);
        } else {
            side.customization->sprite = Sprite::Named(TemporaryStorage::I->GetCustomizationIcon(content.rewardID));
            side.trigger->SetHint(ITEM_HINT);
        }
        break;
    case Enums::Reward::Coins:
    case Enums::Reward::Pack:
    case Enums::Reward::Level:
        SideOf(FREE).trigger->SetInteractive(false);
        SideOf(EXCLUSIVE).trigger->SetInteractive(false);
        break;
    }
}

// Switches each icon by the kind of reward, so a kind without one, such as Coins, hides them all.
// A side without emote or pack stops before the pack's preview.
void PassItem::ShowIcons(Side& side, const Reward::Content& content) {
    const Enums::Reward kind = content.reward;
    const bool isCustomization = kind == Enums::Reward::Customization;
    side.key->GetObject().SetActive(kind == Enums::Reward::Key);
    side.powerup->GetObject().SetActive(kind == Enums::Reward::Powerup);
    side.booster->GetObject().SetActive(kind == Enums::Reward::Booster);
    side.chest->GetObject().SetActive(kind == Enums::Reward::Chest);
    side.customization->GetObject().SetActive(isCustomization && !IsEmote(content.rewardID));
    if (!side.emote || !side.pack) {
        return;
    }
    side.emote->GetObject().SetActive(isCustomization && IsEmote(content.rewardID));
    side.pack->SetActive(kind == Enums::Reward::Pack);
    TemporaryStorage& player = *TemporaryStorage::I;
    // The month runs from 1 to 12 by the local date, so in July the hat is looked up with 7;
    // without a match the present picture stays.
    const int month = static_cast<int>(static_cast<unsigned>(DateOf(ToLocal(Clock::I->Now())).month()));
    if (const auto* hat = player.GetCustomization<Customization>(Enums::Customization::Hat, month)) {
        side.packHat->sprite = Sprite::Named(hat->icon);
    }
    if (const Avatar* avatar = player.GetSelectedAvatar()) {
        side.packAvatar->sprite = Sprite::Named(avatar->sprite);
    }
}

void PassItem::SetEmote(const Emote* emote) {
    Rig* rig = SideOf(EXCLUSIVE).emote;
    // A missing emote or rig leaves the side as it is. Otherwise the figure is loaded first,
    // because Freeze then holds it in the emote's animation at the preview time.
    if (!emote || !rig) {
        return;
    }
    rig->Load(emote->FigureAddress());
    rig->Freeze(emote->animation, emote->previewFrameTime);
}

}  // namespace vantorel
