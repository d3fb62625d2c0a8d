/*
 * Shows one reward of a chest, either coins or parts of a customization, and credits it at the
 * very start, so the animations only display what is already owned. Parts are counted up on a
 * card; if they complete the customization, the lock flies off, the unlock animation starts and an
 * event releases the card's held look. AnimationDone tells the window when a tap may move on. In
 * the final preview the same item is posed again and faded in by its position.
 */
#include "game/ui/menus/chests/ChestItem.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/InterfaceParticles.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

// In seconds.
constexpr float COUNT_SECONDS = 1;
constexpr float COUNT_DELAY = 0.5f;
constexpr float LOCK_DELAY = 0.5f;
constexpr float UNLOCK_ANIM_DELAY = 1;
constexpr float PREVIEW_STEP = 0.125f;

// The coins are counted as the chest bursts open and shows them.
constexpr float COINS_COUNT_DELAY = 1.1f;
constexpr float COINS_COUNT_SECONDS = 0.6f;

// The lock's flight, in canvas units and seconds.
constexpr float LOCK_HOP = 50;
constexpr float LOCK_HOP_SECONDS = 0.15f;
constexpr float LOCK_FALL_TO = -2000;
constexpr float LOCK_FALL_SECONDS = 0.75f;
constexpr float LOCK_DRIFT_TO = 500;
constexpr float LOCK_DRIFT_SECONDS = 1;
constexpr float LOCK_FADE_SECONDS = 0.5f;

constexpr float PREVIEW_SCALE = 0.5f;
constexpr int LOCK_FLIGHT_SEQUENCE = 1;

}  // namespace

REGISTER_COMPONENT(ChestItem);

void ChestItem::Describe(Fields& fields) {
    fields.Require("paddingCanvas", paddingCanvas);
    fields.Require("card", card);
    fields.Require("coins", coins);
    fields.Require("lockGO", lockGO);
    fields.Require("unlockAnim", unlockAnim);
    fields.Require("onUnlockPS", onUnlockPS);
    fields.Require("coinAnim", coinAnim);
    fields.Require("lockAnim", lockAnim);
    // Called by name from outside this file's own flow, so renaming either string breaks the link.
    fields.AddHandler("OnUpgradeExplosion", [this] { OnUpgradeExplosion(); });
    fields.AddHandler("UnlockState", [this] { UnlockState(); });
}

void ChestItem::Create() {
    card->DisableInteraction();
    // Fade and the window rely on this group, so it is added if the prefab has none.
    canvasGroup = &object->GetOrAdd<CanvasGroup>();
    if (coins->ChildCount() > 0) {
        // The label is found by its place as the first child, so the order of children matters.
        coinsText = coins->Child(0).Get<Label>();
    }
}

void ChestItem::Init(const Chest::Slot& slot) {
    customization = slot.customization;
    // Read before Credit adds the parts. With 8 points, 3 parts and a maximum of 10, 11 reaches
    // the maximum and the item unlocks; afterwards it would already count as complete.
    const bool wasComplete = customization->IsComplete();
    unlocks = !wasComplete && customization->UnlockPoints() + slot.parts >= customization->maxUnlockPoints;
    slot.Credit();

    card->GetObject().SetActive(true);
    // An unlocking card is held until OnUpgradeExplosion releases it and refreshes its progress.
    card->SetHoldState(unlocks);
    card->Setup(*customization);
    onUnlockPS->Stop();
    card->mainAnim->Play("Pack Out");

    // Starts at the full number, so the first sound comes when a part has really been counted.
    lastUncounted = slot.parts;
    animationTween = card->CountUpParts(slot.parts, COUNT_SECONDS)
                         .Ease(Ease::Linear)
                         .Delay(COUNT_DELAY)
                         .OnUpdate(this, &ChestItem::OnCountStep)
                         .OnComplete(this, &ChestItem::OnCountDone);
}

void ChestItem::Init(int amount) {
    coins->SetActive(true);
    ShowCoins(amount);
    // The whole amount is paid now; the tween below changes only the text.
    TemporaryStorage::I->Coins += amount;
    coinAnim->Play(0);
    animationTween = TweenInt(this, 0, amount, COINS_COUNT_SECONDS, [this](int shown) { ShowCoins(shown); })
                         .Ease(Ease::OutCubic)
                         .Delay(COINS_COUNT_DELAY);
    // Coins do not hold up the next tap, even while their number is still running.
    AnimationDone = true;
}

void ChestItem::ShowCoins(int amount) {
    Helper::SetText(coinsText, "+" + Helper::FormatNumber(amount));
}

Tween ChestItem::Fade(bool visible, float, float scale) {
    // Both alpha and scale switch at once, so the item is shown or gone as soon as the call
    // returns.
    canvasGroup->alpha = visible ? 1 : 0;
    object->scale = Vec3(visible ? scale : 0, visible ? scale : 0, 1);
    return {};
}

void ChestItem::FinishAnimation() {
    // Jumps the count to its end. It does not set AnimationDone itself; that is left to the steps
    // that follow the count.
    animationTween.Complete();
}

void ChestItem::ResetFinalAndPlay(float delay) {
    unlockAnim->Stop();
    unlockAnim->Reset();
    // Holds the first frame of the fade-in, so the item does not show its end pose while it waits.
    unlockAnim->Pose("Fade In", 0);
    object->scale = Vec3(PREVIEW_SCALE, PREVIEW_SCALE, 1);
    card->GetObject().position = Vec3(0);
    // The argument is a position, not seconds: the first item waits 0.125 seconds and the fourth
    // 0.5.
    Delay(delay * PREVIEW_STEP, [this] { PlayFadeInAnim(); });
}

void ChestItem::PlayFadeInAnim() {
    unlockAnim->Stop();
    unlockAnim->Play("Fade In");
}

void ChestItem::OnUpgradeExplosion() {
    // A card that is not held has nothing to reveal, so the event is ignored; this also keeps a
    // repeat from playing twice.
    if (!card->HoldState()) {
        return;
    }
    card->SetHoldState(false);
    card->UpdateProgress();
    onUnlockPS->Play();
    const bool isClub = dynamic_cast<Club*>(customization) != nullptr;
    SoundController::I->PlaySound(isClub ? Enums::Sounds::ChestClubUnlocked : Enums::Sounds::LevelUpEnd);
}

void ChestItem::OnCountStep() {
    const int uncounted = card->UncountedParts();
    // One sound for each step that lowers the number, however far: going from 3 to 1 in a single
    // step plays it once.
    if (uncounted < lastUncounted) {
        SoundController::I->PlaySound(Enums::Sounds::LevelUpProgress);
    }
    lastUncounted = uncounted;
}

void ChestItem::OnCountDone() {
    // Without an unlock the item is finished here; otherwise the lock's flight comes first and
    // AnimationDone stays unset.
    if (!unlocks) {
        AnimationDone = true;
        return;
    }
    Delay(LOCK_DELAY, [this] { FlyLock(); });
}

void ChestItem::FlyLock() {
    Object* lock = &lockGO->GetObject();
    // Read before the flight moves the lock, since the hop is measured from where it rests.
    const float restY = lock->LocalPosition().y;
    lockFlight.Kill();
    // The hop lasts to 0.15 seconds and the fall to 0.9, while the drift runs from 0 to 1 and the
    // fade from 0.5 to 1. The unlock animation is delayed by 1 second, so it starts as the lock
    // has vanished.
    lockFlight = Sequence(this)
                     .Append(TweenLocalMoveY(lock, restY + LOCK_HOP, LOCK_HOP_SECONDS).Ease(Ease::OutCirc))
                     .Append(TweenLocalMoveY(lock, LOCK_FALL_TO, LOCK_FALL_SECONDS).Ease(Ease::InCirc))
                     .Insert(0, TweenLocalMoveX(lock, LOCK_DRIFT_TO, LOCK_DRIFT_SECONDS).Ease(Ease::OutExpo))
                     .Insert(LOCK_DELAY, TweenFade(lockGO, 0, LOCK_FADE_SECONDS).Ease(Ease::Linear));
    lockAnim->Play(LOCK_FLIGHT_SEQUENCE);
    SoundController::I->PlaySound(Enums::Sounds::ChestItemUnlocked);
    Delay(UNLOCK_ANIM_DELAY, [this] { StartUnlockAnim(); });
}

void ChestItem::StartUnlockAnim() {
    unlockAnim->Play("Unlock Anim");
    SoundController::I->PlaySound(Enums::Sounds::LevelUpStart);
}

}  // namespace vantorel
