/*
 * Runs one treasure tile from its locked look through unlocking to the claim and the fold that
 * removes it. Init stores the reward and a claim callback, and Unlock makes a free tile react to
 * taps. A tap on a free tile or a matching store purchase calls that callback, whose owner is
 * expected to answer with Claim. Claim grants the reward, then fades and shrinks the tile, reports
 * the progress and destroys it.
 */
#include "game/ui/menus/treasure/GoldenTreasureItem.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LineLayout.h"
#include "game/onboarding/HintTrigger.h"
#include "game/startup/IAPManager.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/UIRewardGroup.h"

namespace vantorel {
namespace {

constexpr int LOCKED_LOOK = 0;
constexpr int UNLOCKED_LOOK = 1;

}  // namespace

REGISTER_COMPONENT(GoldenTreasureItem);

void GoldenTreasureItem::Describe(Fields& fields) {
    fields.Add("unlockSpeed", unlockSpeed);
    fields.Add("claimSpeed", claimSpeed);
    fields.Require("claimButton", claimButton);
    fields.Require("lockImage", lockImage);
    fields.Require("backgroundFader", backgroundFader);
    fields.Require("innerBackgroundFader", innerBackgroundFader);
    fields.Require("buttonFader", buttonFader);
    fields.Require("price", price);
    fields.Require("rewards", rewards);
    fields.Require("anim", anim);
    fields.Require("hint", hint);
}

void GoldenTreasureItem::Create() {
    group = GetObject().Get<CanvasGroup>();
}

void GoldenTreasureItem::Start() {
    // Init may have run before the store knew its prices, so the price is read again once the
    // store is ready.
    IAPManager::I->OnReady.Subscribe(this, &GoldenTreasureItem::LoadPrice);
    IAPManager::I->OnPurchased.Subscribe(
        this, [this](IAPManager::Products, const std::string& productId) { OnPurchased(productId); });
}

void GoldenTreasureItem::Init(const Reward& granted, std::function<void()> claim) {
    reward = granted;
    onClaim = std::move(claim);
    claimButton->OnTap.Subscribe(this, &GoldenTreasureItem::OnTap);
    // LoadPrice looks at the reward to tell free from paid, so the reward has to be stored first.
    LoadPrice();
    if (unlocked) {
        anim->Play(0);
    } else {
        anim->Reset();
    }
    // Slots beyond the reward's content are switched off; content beyond the number of slots is
    // not displayed.
    for (std::size_t slot = 0; slot < rewards.size(); ++slot) {
        const bool shown = slot < reward.content.size();
        rewards[slot]->GetObject().SetActive(shown);
        if (shown) {
            rewards[slot]->SetReward(reward.content[slot], true, Enums::Color::Yellow);
        }
    }
    hint->SetInteractive(!unlocked);
}

void GoldenTreasureItem::SetParent(Object& parent) {
    GetObject().SetParent(parent, Keep::LocalPose);
    const auto* column = parent.Get<LineLayout>();
    // Claim needs this spacing for the fold, so it is noted here; a parent without a line layout
    // counts as having none.
    spacing = column ? column->spacing : 0;
}

void GoldenTreasureItem::LoadPrice() {
    if (!IsPaid()) {
        Helper::Translate(price, "Free");
        return;
    }
    // Until the store names a price, the button still says what it does.
    const std::string storePrice = IAPManager::I->GetPrice(reward.productID);
    Helper::SetText(price, storePrice.empty() ? Helper::Translate("GoldenTreasureBuy") : storePrice);
}

void GoldenTreasureItem::Unlock() {
    unlocked = true;
    anim->Play(0);
    FlyLockAway();
    backgroundFader->FadeTo(UNLOCKED_LOOK);
    innerBackgroundFader->FadeTo(UNLOCKED_LOOK);
    buttonFader->FadeTo(UNLOCKED_LOOK);
    hint->SetInteractive(false);
}

// The tweens overlap: the lock hops for 0.25 seconds and then falls for one, while it drifts
// sideways from the start. The fade waits one second, so at the default unlock speed it ends at
// 1.5 seconds, shortly after the fall at 1.25.
void GoldenTreasureItem::FlyLockAway() {
    constexpr float LOCK_FADE_DELAY = 1;
    constexpr float LOCK_HOP = 100;
    constexpr float LOCK_HOP_SECONDS = 0.25f;
    constexpr float LOCK_DRIFT = 500;
    constexpr float LOCK_FALL = -1000;
    constexpr float LOCK_FLIGHT_SECONDS = 1;
    Object* lock = &lockImage->GetObject();
    // The delay keeps the lock visible through most of its flight.
    TweenFade(lockImage, 0, unlockSpeed).Delay(LOCK_FADE_DELAY).Ease(Ease::Linear);
    TweenMoveY(lock, LOCK_HOP, LOCK_HOP_SECONDS).Ease(Ease::OutExpo);
    TweenMoveX(lock, LOCK_DRIFT, LOCK_FLIGHT_SECONDS).Ease(Ease::OutExpo);
    TweenMoveY(lock, LOCK_FALL, LOCK_FLIGHT_SECONDS).Delay(LOCK_HOP_SECONDS).Ease(Ease::InCubic);
}

void GoldenTreasureItem::OnTap() {
    // A paid tile is claimed through OnPurchased instead, once the store has reported the product.
    if (unlocked && !IsPaid() && onClaim) {
        onClaim();
    }
}

void GoldenTreasureItem::OnPurchased(const std::string& productId) {
    // Purchases of other products arrive here as well, so the id must match; the test for an empty
    // one keeps free tiles out.
    if (productId == reward.productID && !reward.productID.empty() && onClaim) {
        onClaim();
    }
}

void GoldenTreasureItem::Claim(std::function<void(bool finished)> onFolded) {
    // A second call returns before anything is granted, so a tile pays out its reward once at
    // most.
    if (std::exchange(claimed, true)) {
        return;
    }
    claimButton->SetInteractable(false);
    // The loop stops at the shorter of slots and content, as Init filled them; chests are left out
    // of the small effect.
    for (std::size_t slot = 0; slot < rewards.size() && slot < reward.content.size(); ++slot) {
        if (reward.content[slot].reward != Enums::Reward::Chest) {
            Helper::PlayMiniatureFX(rewards[slot]->GetObject());
        }
    }
    reward.Claim(
        [self = Ref<GoldenTreasureItem>(this), onFolded = std::move(onFolded)] {
            // The tile may be gone by the time the reward calls back; then there is nothing to
            // fold and onFolded is not called.
            if (!self) {
                return;
            }
            Object* tile = &self->GetObject();
            const Sequence fold(self.Get());
            // The height shrinks to minus the spacing rather than to zero. With a spacing of 20
            // the tile ends at -20, which cancels the gap the column still adds for it, so the
            // tiles below do not jump when it is destroyed.
            fold.Append(TweenFade(self->group, 0, self->claimSpeed).Ease(Ease::Linear))
                .Append(TweenSize(tile, Vec2(0, -self->spacing), self->claimSpeed)
                            .OnUpdate(self.Get(), [onFolded] { onFolded(false); }))
                .Call([self, onFolded] {
                    // The listener hears of the end while the tile still exists, so it can bring
                    // up the next tile before this one is destroyed.
                    onFolded(true);
                    self->GetObject().Destroy();
                });
        },
        false);
}

}  // namespace vantorel
