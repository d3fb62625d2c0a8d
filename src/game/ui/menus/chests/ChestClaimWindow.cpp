/*
 * Runs the opening of one chest as a small state machine driven by taps and animation events. Init
 * shows it Closed; the first tap pays the coins and goes to Fading, and the ChestOpened event
 * moves on to Next. Each later tap draws a slot, passing through Fading again, until none is left
 * and the kept items appear in Preview. Progress is saved after each credit, and closing the
 * window settles whatever was not drawn, so the reward does not depend on tapping to the end.
 */
#include "game/ui/menus/chests/ChestClaimWindow.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/chests/Chest.h"
#include "game/onboarding/OnboardingController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/ui/menus/chests/ChestItem.h"
#include "game/ui/menus/chests/ChestOpening.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UIChest.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

/// Where a revealed item stands, from the window's middle.
constexpr Vec3 ITEM_POSITION{0, 115, 0};
// ChestItem.cpp has a constant of its own with this value, which ResetFinalAndPlay applies to the
// same items, so the two need to change together.
constexpr float PREVIEW_SCALE = 0.5f;

// In seconds of game time.
constexpr float ARROW_DELAY = 5;

/// The lessons' overlay is not in every scene. It fades, as the lessons' own steps let it: a dark left over the trophy
/// road's claim goes while the chest opens.
void HideArrow() {
    if (OnboardingOverlay::I) {
        OnboardingOverlay::I->Deactivate(false);
    }
}

}  // namespace

REGISTER_COMPONENT(ChestClaimWindow);

void ChestClaimWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Add("fadeSpeed", fadeSpeed);
    fields.Require("chest", chest);
    fields.Require("openAnim", openAnim);
    fields.Require("title", title);
    fields.Require("tapToOpen", tapToOpen);
    fields.Require("itemCounter", itemCounter);
    fields.Require("itemCounterText", itemCounterText);
    fields.Require("moreItemsText", moreItemsText);
    fields.Require("chestItemPrefab", chestItemPrefab);
    fields.Require("finalPreviewGroup", finalPreviewGroup);
    fields.Require("finalPreviewContainer", finalPreviewContainer);
    // These two are reached by name and not called elsewhere in this file. The window stays in
    // Fading until ChestOpened arrives.
    fields.AddHandler("ChestOpened", [this] { ChestOpened(); });
    fields.AddHandler("ChestBurst", [this] { ChestBurst(); });
}

void ChestClaimWindow::Create() {
    Window::Create();
    OnOpened.Subscribe(this, &ChestClaimWindow::OnOpenedChanged);
}

void ChestClaimWindow::Start() {
    Window::Start();
    // Describe does not require this button here, so it is tested before use.
    if (closeButton) {
        closeButton->TapSound = Enums::Sounds::ChestScreenClose;
    }
}

void ChestClaimWindow::Init(std::shared_ptr<Chest> data, bool force, std::function<void()> claimed) {
    if (chestData) {
        // A window that is asked for another chest first gives all of the one it shows.
        ChestOpening::Settle(*chestData, coinsCredited);
    } else {
        // The home screen settles what a closed app left, but it may not have started.
        ChestOpening::SettleSaved();
    }
    // Calls still waiting from the former chest would otherwise change lastItem and state under
    // the new one.
    steps.Kill();
    itemList.clear();
    chestData = std::move(data);
    // Cleared only now, because Settle above needs the value that belongs to the former chest.
    coinsCredited = false;
    onClaimed = std::move(claimed);
    ChestOpening::Save(*chestData, coinsCredited);
    // The coins are not among these: OpenChest leaves the count alone, and only ShowNextSlot
    // lowers it.
    remainingItems = chestData->Slots();
    ShowClosedChest();
    SoundController::I->PlaySound(force ? Enums::Sounds::OpenWithKey : Enums::Sounds::ChestScreenOpen);
    RestartTimer();
}

void ChestClaimWindow::ShowClosedChest() {
    openAnim->Reset();
    openAnim->Play("Idle");
    chest->Fade(true, 0);
    chest->SetOpened(false);
    chest->SetRarity(chestData->Rarity());
    chest->GetObject().SetActive(true);
    Helper::Translate(title, fmt::format("{}Chest", EnumName(chestData->Rarity())));
    finalPreviewCustomizations.clear();
    // The preview must not take the taps meant for the chest; ShowPreview lets it block them once
    // it has faded in.
    finalPreviewGroup->blocksPointer = false;
    finalPreviewGroup->alpha = 0;
    tapToOpen->GetObject().Get<CanvasGroup>()->alpha = 1;
    itemCounter->alpha = 0;
    UpdateCounter();
    ClearItems();
    state = State::Closed;
}

void ChestClaimWindow::OnClick(const PointerEvent&) {
    NextState();
}

void ChestClaimWindow::NextState() {
    // The chest is null before Init and after closing. Taps during Fading and Preview fall through
    // both branches below and do nothing.
    if (!chestData || !IsOpened) {
        return;
    }
    if (state == State::Closed) {
        OpenChest();
    } else if (state == State::Next) {
        ShowNextSlot();
    }
}

void ChestClaimWindow::OpenChest() {
    RestartTimer();
    SoundController::I->PlaySound(Enums::Sounds::ClaimChest);
    // Set before the animation starts, so that a second tap cannot open the chest again.
    state = State::Fading;
    ChestItem& coins = MakeItem();
    coins.Init(chestData->GetCoins());
    // The item's Init has just paid the coins, so this is recorded and saved at once; Settle is
    // later told whether they are still owed.
    coinsCredited = true;
    ChestOpening::Save(*chestData, coinsCredited);
    // Hidden until ChestOpened shows it, though its count is already waiting out its delay.
    coins.Fade(false);
    lastItem = &coins;
    chest->StartAnim();
}

void ChestClaimWindow::ChestBurst() {
    chest->SetOpened(true);
    SoundController::I->PlaySound(Enums::Sounds::ChestOpening);
}

void ChestClaimWindow::ChestOpened() {
    // An event that comes in another state, or after the items were cleared, must not move the
    // steps on.
    if (state != State::Fading || !lastItem) {
        return;
    }
    TweenFade(tapToOpen->GetObject().Get<CanvasGroup>(), 0, fadeSpeed).Ease(Ease::Linear);
    TweenFade(itemCounter, 1, fadeSpeed).Ease(Ease::Linear);
    lastItem->Fade(true);
    state = State::Next;
}

void ChestClaimWindow::ShowNextSlot() {
    // A tap during the count only finishes it, and a further tap draws the next slot. For an item
    // that unlocks, the end of the count does not set AnimationDone, so taps are still held back.
    if (!lastItem->AnimationDone) {
        lastItem->FinishAnimation();
        return;
    }
    SoundController::I->PlaySound(Enums::Sounds::ChestNextItem);
    state = State::Fading;
    steps.Kill();
    steps = Sequence(this);
    const auto slot = chestData->GetNextSlot();
    ChestItem& shown = *lastItem;
    shown.Fade(false);
    // Queued before the call that replaces lastItem, so the old item is put away before the next
    // tap is accepted.
    KeepOrDrop(shown, steps);
    if (!slot) {
        // Nothing came out, but the draw may have moved on past empty slots.
        ChestOpening::Save(*chestData, coinsCredited);
        ShowPreview();
        return;
    }
    ChestItem& item = MakeItem();
    item.Init(*slot);
    ChestOpening::Save(*chestData, coinsCredited);
    item.Fade(true);
    // Only here does Next return, so no tap can draw another slot while the sequence runs.
    steps.Call([this, next = Ref<ChestItem>(&item)] {
        lastItem = next;
        state = State::Next;
    });
    --remainingItems;
    UpdateCounter();
    RestartTimer();
}

void ChestClaimWindow::KeepOrDrop(ChestItem& item, Sequence& sequence) {
    Customization* customization = item.GetCustomization();
    // Coins have no customization and are always kept. Two slots with the same customization leave
    // one item in the preview, and the second is destroyed.
    const bool isNew = !customization ||
                       std::ranges::find(finalPreviewCustomizations, customization) == finalPreviewCustomizations.end();
    // The calls below run later, when the item may have been destroyed, so each tests this
    // reference first.
    const Ref<ChestItem> kept(&item);
    if (!isNew) {
        sequence.Call([kept] {
            if (kept) {
                kept->GetObject().Destroy();
            }
        });
        return;
    }
    if (customization) {
        finalPreviewCustomizations.push_back(customization);
    }
    itemList.push_back(kept);
    sequence.Call([this, kept] {
        if (kept) {
            // The container's group is still at alpha 0, so the item can be shown at preview size
            // next without being seen yet.
            kept->GetObject().SetParent(*finalPreviewContainer);
        }
    });
    sequence.Call([kept] {
        if (kept) {
            kept->Fade(true, 0, PREVIEW_SCALE);
        }
    });
}

void ChestClaimWindow::ShowPreview() {
    // The arrow points at the tap prompt, which has no use in the preview.
    onboardingTimerCoroutine.Stop();
    HideArrow();
    lastItem = nullptr;
    // Added after the calls from KeepOrDrop, so the last item is in the container before the
    // fades, which run together.
    steps.Append(TweenFade(itemCounter, 0, fadeSpeed).Ease(Ease::Linear))
        .Join(TweenFade(finalPreviewGroup, 1, fadeSpeed).Ease(Ease::Linear))
        .Join(chest->Fade(false, fadeSpeed))
        .Call([this] {
            finalPreviewGroup->blocksPointer = true;
            state = State::Preview;
        });
    StartFade();
}

void ChestClaimWindow::StartFade() {
    float position = 0;
    for (const Ref<ChestItem>& item : itemList) {
        if (!item) {
            continue;
        }
        item->PaddingCanvas().alpha = 0;
        // Counts from 1 and skips destroyed items, so the fade-ins follow each other without gaps.
        item->ResetFinalAndPlay(++position);
    }
}

void ChestClaimWindow::ClearItems() {
    lastItem = nullptr;
    // Kept items have moved to the preview container, so both parents are searched. The prefab is
    // itself a child of the first and has to survive.
    for (const Object* parent : {&ItemParent(), &*finalPreviewContainer}) {
        for (const auto& child : parent->Children()) {
            if (const auto* item = child->Get<ChestItem>(); item && item != chestItemPrefab) {
                child->Destroy();
            }
        }
    }
}

Object& ChestClaimWindow::ItemParent() const {
    return *chestItemPrefab->GetObject().Parent();
}

ChestItem& ChestClaimWindow::MakeItem() {
    ChestItem& item = Instantiate(*chestItemPrefab, ItemParent());
    // Needed for the copy to show even if the prefab is kept inactive.
    item.GetObject().SetActive(true);
    item.GetObject().position = ITEM_POSITION;
    return item;
}

void ChestClaimWindow::UpdateCounter() {
    itemCounterText->text = Helper::FormatNumber(remainingItems);
    // Only 1 takes the singular; 0 uses the plural key.
    Helper::Translate(moreItemsText, remainingItems == 1 ? "MoreItem" : "MoreItems");
}

void ChestClaimWindow::RestartTimer() {
    // Stopping the old routine leaves one timer, so each step starts the wait afresh.
    onboardingTimerCoroutine.Stop();
    onboardingTimerCoroutine = StartRoutine(Timer());
}

Routine ChestClaimWindow::Timer() {
    HideArrow();
    co_await Seconds(ARROW_DELAY);
    // Tested after the wait, as the overlay may have gone in the meantime.
    if (OnboardingOverlay::I) {
        OnboardingOverlay::I->ShowArrow({&tapToOpen->GetObject()}, true, false);
    }
}

void ChestClaimWindow::OnOpenedChanged(bool opened) {
    OnboardingController& onboarding = *OnboardingController::I;
    if (!opened) {
        // Before the lesson hears of it, since its next step may point elsewhere.
        onboardingTimerCoroutine.Stop();
        HideArrow();
    }
    onboarding.ChestClaimed(opened);
    if (opened) {
        if (onboarding.LastStage() == OnboardingStage::TrophyRoad) {
            onboarding.SetLastStage(OnboardingStage::Customization);
        } else if (onboarding.LastStage() == OnboardingStage::BattlePass) {
            onboarding.SetLastStage(OnboardingStage::ClubUpgrade);
        }
        return;
    }
    if (chestData) {
        // Gives what was not drawn. Dropping the chest afterwards makes later taps do nothing and
        // sends the next Init to SettleSaved.
        ChestOpening::Settle(*chestData, coinsCredited);
        chestData.reset();
    }
    // Emptied before the call, so the callback runs once and may call Init again without its new
    // callback being lost.
    if (auto claimed = std::exchange(onClaimed, nullptr)) {
        claimed();
    }
}

}  // namespace vantorel
