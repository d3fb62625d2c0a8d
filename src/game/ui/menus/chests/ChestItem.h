#pragma once

#include "engine/animation/Sequence.h"
#include "game/data/chests/Chest.h"

namespace vantorel {

class CanvasGroup;
class EquipmentCard;
class Image;
class InterfaceParticles;
class Label;
class SequencePlayer;

/// One thing that came out of an opening chest: its coins, or an item whose card fills up and may throw off its lock.
class ChestItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Credits the slot at once; the count-up that follows only shows it.
    void Init(const Chest::Slot& slot);

    /// Credits the coins at once.
    void Init(int coins);

    /// At once: visible at `scale`, or hidden at scale 0. Gives no tween.
    Tween Fade(bool visible, float speed = 0, float scale = 1);

    /// Ends the count-up now, with what follows it.
    void FinishAnimation();

    /// For the list at the end: small, still, and shown after `delay` steps of 0.125 s.
    void ResetFinalAndPlay(float delay);
    void PlayFadeInAnim();

    /// The item's unlock animation calls these at its burst and at its end.
    void OnUpgradeExplosion();
    void UnlockState() { AnimationDone = true; }

    /// Null for the coins.
    Customization* GetCustomization() const { return customization; }
    CanvasGroup& PaddingCanvas() const { return *paddingCanvas; }

    /// The window may move on.
    bool AnimationDone = false;

private:
    void Create() override;

    void ShowCoins(int amount);
    void OnCountStep();
    void OnCountDone();
    void FlyLock();
    void StartUnlockAnim();

    Ref<CanvasGroup> paddingCanvas;
    Ref<EquipmentCard> card;
    Ref<Object> coins;
    Ref<Image> lockGO;
    Ref<SequencePlayer> unlockAnim;
    Ref<InterfaceParticles> onUnlockPS;
    Ref<SequencePlayer> coinAnim;
    Ref<SequencePlayer> lockAnim;

    Ref<CanvasGroup> canvasGroup;
    Ref<Label> coinsText;
    Tween animationTween;
    Sequence lockFlight;
    Customization* customization = nullptr;
    bool unlocks = false;
    int lastUncounted = 0;
};

}  // namespace vantorel
