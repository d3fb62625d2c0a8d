#pragma once

#include <array>

#include "engine/animation/Sequence.h"
#include "engine/core/Event.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

class CanvasGroup;
class CustomButton;
class Emote;
class HintTrigger;
class Image;
class ImageFader;
class Label;
class Rig;
class SequencePlayer;
class UIBooster;
class UIChest;
class UIPowerup;

/// One level of the season pass: its free reward on the left, its exclusive one on the right, and the level between.
class PassItem final : public Component {
public:
    enum class States { Unavailable, Locked, Unlocked, Claimed };
    enum class Overlay { Off, On, HighlightFree, HighlightExclusive };

    static constexpr int FREE = 0;
    static constexpr int EXCLUSIVE = 1;

    void Describe(Fields& fields) override;

    void Init(const Reward& passItemFree, const Reward& passItemExclusive);

    /// Negative `speed` stands for `animationSpeed`. Only an unlock gives its sequence.
    Sequence SetState(int item, States state, float speed = -1);
    States GetState(int item) const { return states.at(item); }

    /// 1 marks the next level, 2 one that has been reached.
    Sequence FadeTo(int index, float speed);
    void SetOverlay(Overlay state);
    void SetAsBonus();
    bool IsBonus() const { return isBonus; }

    Object& GetFreeClaimButton() const;
    void Claim(int item);

    Object& Transform() const { return *object; }

    Event<bool> OnClaim;

    /// Without a reward: the exclusive side of the first row, which offers the pass.
    Event<bool, const Reward*> OnTap;

private:
    /// Only the exclusive side has an emote, a pack and a lock.
    struct Side {
        void Describe(Fields& fields);

        Ref<CanvasGroup> claimButton;
        Ref<Image> checkmark;
        Ref<CustomButton> area;
        Ref<HintTrigger> trigger;
        Ref<Object> icons;
        Ref<UIPowerup> key;
        Ref<UIPowerup> powerup;
        Ref<UIChest> chest;
        Ref<UIBooster> booster;
        Ref<Image> customization;
        Ref<Rig> emote;
        Ref<Object> pack;
        Ref<Image> packAvatar;
        Ref<Image> packHat;
    };

    void Create() override;

    Sequence Unlock(int item, float speed, States previous);
    void EmptyBonus(float speed);
    void UpdateIcons(const Reward& reward);
    void ShowIcons(Side& side, const Reward::Content& content);
    void BindArea(int item, const Reward& reward);
    void SetEmote(const Emote* emote);
    Side& SideOf(int item) { return sides.at(item); }

    float animationSpeed = 0.25f;
    Ref<Object> progressBar;
    Ref<ImageFader> fader;
    Ref<Label> levelText;
    Ref<Object> ballIcon;
    Ref<Object> crownIcon;
    Ref<Object> freeArea;
    Ref<Object> bonusText;
    Ref<Image> lockImage;
    Ref<SequencePlayer> fadeAnim;
    Ref<SequencePlayer> exclusiveAnim;
    Ref<HintTrigger> middleTrigger;
    Ref<Object> middle;

    /// Lies over the row while a chest's contents show; a highlighted side is raised above it.
    Ref<Object> dim;

    /// Behind the progress segment, from the level before.
    Ref<Object> track;
    std::array<Side, 2> sides;

    std::array<States, 2> states{States::Locked, States::Locked};
    bool isFirst = false;
    bool isBonus = false;
    float progressBarHeight = 0;
};

}  // namespace vantorel
