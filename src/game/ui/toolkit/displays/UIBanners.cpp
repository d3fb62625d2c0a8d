/*
 * Runs a strip of banners that offers the pass while it is unlocked but not bought, and fits the
 * viewport above it. Start subscribes to the storage's events, and UpdateBanners then shows or
 * hides the strip, resizes the viewport and refreshes the pictures. CycleBanners is a routine that
 * steps through the children with SetBanner, and currentBanner holds the index of the visible one.
 */
#include "game/ui/toolkit/displays/UIBanners.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/Host.h"
#include "game/data/TemporaryStorage.h"
#include "game/startup/DevelopOptions.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {
namespace {

/// Moves the bottom edge to `inset` above its anchor and leaves the top edge where it is.
void SetBottomInset(Object& object, float inset) {
    // The bottom edge lies at position minus size times pivot. With position 50, size 100, pivot
    // 0.5 and inset 20, growth is -20, so the size becomes 80 and the position 60. The bottom is
    // then at 20 and the top still at 100. A second call with the same inset finds a growth of 0.
    const float growth = object.position.y - object.size.y * object.pivot.y - inset;
    object.size.y += growth;
    object.position.y -= growth * (1 - object.pivot.y);
}

}  // namespace

REGISTER_COMPONENT(UIBanners);

bool UIBanners::ShouldShowBanner() {
    const TemporaryStorage& storage = *TemporaryStorage::I;
    return !DevelopOptions::I->AreAssetsLocal() && storage.PassUnlocked && !storage.PassPurchased;
}

void UIBanners::Describe(Fields& fields) {
    fields.Add("bannersCycleTime", bannersCycleTime);
    fields.Require("viewport", viewport);
    fields.Add("rewardsIcon", rewardsIcon);
    fields.Add("bannerAvatars", bannerAvatars);
}

void UIBanners::Create() {
    for (const auto& banner : object->Children()) {
        const Ref<CustomButton> button = banner->Get<CustomButton>();
        button->OnTap.Subscribe(this, [] { Host::I->OpenPassPurchaseWindow(); });
        // Leaves just the child at currentBanner active, which SetBanner relies on when it
        // switches off a single child.
        banner->SetActive(banner->SiblingIndex() == currentBanner);
    }
}

void UIBanners::Start() {
    TemporaryStorage& storage = *TemporaryStorage::I;
    storage.OnPassUnlocked.Subscribe(this, &UIBanners::UpdateBanners);
    storage.OnPassPurchased.Subscribe(this, &UIBanners::UpdateBanners);
    storage.AvatarChanged.Subscribe(this, &UIBanners::UpdateAvatars);
    // The events tell of later changes only, so the present state is applied once here.
    UpdateBanners();
}

void UIBanners::SetBanner() {
    object->Child(currentBanner).SetActive(false);
    // Wraps round, so with three banners index 2 is followed by 0. The strip needs at least one
    // child for the remainder to exist.
    currentBanner = (currentBanner + 1) % object->ChildCount();
    object->Child(currentBanner).SetActive(true);
}

void UIBanners::UpdateBanners() {
    const bool shown = ShouldShowBanner();
    object->SetActive(shown);
    // A hidden strip takes no room, so the viewport reaches down to its anchor again.
    SetBottomInset(*viewport, shown ? object->RectSize().y : 0);
    if (const PassSO* season = TemporaryStorage::I->CurrentPass; shown && season && rewardsIcon) {
        rewardsIcon->sprite = Sprite::Named(season->adBanner);
    }
    // Comes after SetActive, because UpdateAvatars returns early on an inactive strip. Avatar
    // changes missed while hidden are caught up here.
    UpdateAvatars();
}

void UIBanners::UpdateAvatars() {
    if (!object->IsActive()) {
        return;
    }
    const Avatar* avatar = TemporaryStorage::I->GetSelectedAvatar();
    for (Image* image : bannerAvatars) {
        image->sprite = avatar ? Sprite::Named(avatar->sprite) : Sprite();
    }
}

Routine UIBanners::CycleBanners() {
    // The wait comes first, so the banner on show gets its full time. The offer is checked after
    // each switch, so the routine makes one more switch after the offer ends.
    do {
        co_await Seconds(bannersCycleTime);
        SetBanner();
    } while (ShouldShowBanner());
}

}  // namespace vantorel
