#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/render/flat/Sprite.h"
#include "game/data/Enums.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

class CustomButton;
class Emote;
class HintTrigger;
class Image;
class Label;
class Rig;
class SequencePlayer;
class UIChest;
class UIPowerup;

/// One card of a trophy-road rank: a reward to claim, or on a level rank the stack of courses that the rank opens.
class TrophyRoadItem final : public Component {
public:
    enum class States { Locked, LockedExclusive, CanClaim, Claimed };

    void Describe(Fields& fields) override;

    /// A rank of -1 makes a reward card; 0 and up, the level rank's number, a level card.
    void Init(const Reward& reward, std::function<void()> onClaimed, int rank);

    /// Every caller lets a level card claim itself.
    void SetState(States value, bool noAutoClaim = false);
    States GetState() const { return state; }

    void Claim();
    void UpdateClaimButton();

    /// Brings the next course card to the front.
    void RotateCards();

    bool IsLevelCard() const { return static_cast<bool>(lockedLevel); }

private:
    /// One course card of a level card, found through its children.
    struct CourseCard {
        Ref<Object> card;
        Ref<Image> frame;
        Ref<Image> picture;
        Ref<Label> title;
        Ref<Label> subtitle;
        Ref<Image> divider;
        Ref<Image> elementIcon;
        Vec3 restPosition{0};
    };

    void Create() override;
    void Start() override;
    void SwitchedOff() override { stateSet = false; }

    bool IsExclusive() const { return reward && reward->isExclusive; }
    void ShowRewardKind(const Reward::Content& entry);
    void InitRewardCard();
    void InitLevelCard(int rank);
    void SetRewardState();
    void SetLevelState();
    void Tapped();
    void PassPurchased();
    void ShowEmote(bool play);
    static void ShowMiniature(Object* miniature, bool shown);
    static void SetItemHint(HintTrigger& hint, const Reward::Content& entry);

    // Both kinds
    Ref<Image> background;
    Ref<Image> foreground;
    Ref<Image> foregroundFlash;
    std::vector<Sprite> backgrounds;
    std::vector<Sprite> foregrounds;
    Ref<Label> title;
    Ref<Label> subTitle;
    Ref<SequencePlayer> flashAnim;
    Ref<SequencePlayer> unlockingAnimation;
    Ref<HintTrigger> hintTrigger;
    std::vector<Ref<HintTrigger>> itemHints;
    Ref<Object> notification;
    Ref<Object> overlay;
    Ref<Object> checkmark;
    Ref<Object> crown;

    // Reward card
    Ref<UIChest> chest;
    Ref<UIPowerup> powerup;
    Ref<Object> booster;
    Ref<Object> coinsIcon;
    Ref<Object> keyIcon;
    Ref<Image> avatarIcon;
    Ref<Rig> emoteIcon;
    Ref<CustomButton> emoteButton;
    Ref<Object> miniatures;
    Ref<Image> itemMiniature;
    Ref<Image> emoteIconMiniature;
    Ref<UIPowerup> uiPowerupMinature;
    Ref<Object> keyMinuature;
    Ref<Object> coinsMiniature;

    // Level card
    Ref<Object> lockedLevel;
    Ref<Object> unlockedLevel;
    Ref<Image> unlockedBackground;
    Ref<Label> levelsUnlockedText;
    Ref<CustomButton> cardRotateButton;
    std::vector<Ref<Object>> levelCards;
    /// The frame of a course card by world.
    std::vector<Sprite> cardImages;
    float cardAnimationSpeed = 0.3f;
    std::vector<Enums::Color> colorsByElement{Enums::Color::Green, Enums::Color::Yellow, Enums::Color::Purple,
                                              Enums::Color::Blue, Enums::Color::Red};

    States state = States::Locked;
    const Reward* reward = nullptr;
    Ref<CustomButton> claimButton;
    std::function<void()> onClaimed;
    bool stateSet = false;
    const Emote* emote = nullptr;
    char element = 'A';
    int levelCount = 0;
    int currentLevel = 0;
    float smallCardScale = 1;
    float largeCardScale = 1;
    bool cardsAnimating = false;
    std::vector<CourseCard> courseCards;
};

}  // namespace vantorel
