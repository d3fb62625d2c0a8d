#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class CustomButton;
class HintTrigger;
class ImageFader;
class ScrollView;
class ScrollViewPooler;
class TrophyRoadRank;
class UILabel;

/// The menu's first screen: the road of ranks that trophies climb, with its fill, its pointers and the player's
/// marker. It also answers for the whole game how far along the road the player is.
class TrophyRoadScreen final : public Component {
public:
    static inline Ref<TrophyRoadScreen> I;

    /// The saved flag of a claimed reward, by its place in the road's list.
    static std::string ClaimedKey(int rewardIndex);

    void Describe(Fields& fields) override;

    /// Answers at once with the highest rank reached and whether it has been claimed; without one, with -1 and true.
    void GetHighestUnlockedRank(const std::function<void(int rank, bool claimed)>& answer) const;

    /// Percent chances, from the highest level rank that the trophies reach.
    int GetChestSkinChance() const;
    int GetOpponentTrophiesPercentage() const;

    /// The free card of rank 1.
    Object* GetOnboardingClaimButton() const;

    /// For developers: forgets every claim and takes the trophies back to 0.
    void ResetTrophies();

    /// Takes the trophies and the fill back to 0, claims kept, so that the next trophies climb the road again.
    void RestartFill();
    void AddTestTrophies(int count);

    void UpdateBarNotifications();
    void UpdateLabel();

    /// The pool shows the rank `index` in this row.
    void InitRank(TrophyRoadRank& rank, int index);

    /// Of the rank whose free reward has this place in the list.
    float GetRankHeight(int rewardIndex) const;

    void ScrollToCurrentProgress(bool instant, bool showHint);
    void ScrollAndUpdateProgress();
    void UpdateProgress(bool initial);
    void UpdateRanks(bool finished, bool initial);
    void UpdateIndicator();

    float FillHeight() const;
    const std::vector<float>& RankPositions() const { return rankPositions; }

    /// Set once the first rows cover the view, and never cleared.
    bool LoadingDone = false;
    Event<> OnLoadingFinished;

private:
    void Create() override;
    void Start() override;
    void Destroyed() override;

    void MeasureRoad();
    void WireMainBar();
    const class ScrollViewPooledItem* RowFor(int rank) const;
    void FirstRowsShown();
    void SetFillHeight(float height);
    void AnimateFill(float target);
    float ContentOffset() const;
    void SetContentOffset(float offset);
    float ViewHeight() const;
    int RankCount() const;
    bool IsLevelRank(int rank) const;

    float screenScrollPercentage = 0.7f;
    float progressAnimationSpeed = 1.5f;
    Ref<UILabel> label;
    Ref<ScrollView> scroll;
    Ref<ScrollViewPooler> pooler;
    Ref<Object> progressFill;
    Ref<CustomButton> progressIndicator;
    Ref<TrophyRoadRank> rankTemplate;
    Ref<TrophyRoadRank> levelRankTemplate;
    Ref<ImageFader> pointerTemplate;
    Ref<Object> debugButtons;
    Ref<HintTrigger> hint;

    int indicatorAngle = 0;
    Tween progressTween;
    Tween scrollTween;
    Sequence indicatorTween;
    std::vector<float> rankPositions;
    std::vector<int> ranksWithLevels;
    std::vector<Ref<TrophyRoadRank>> activeRanks;

    /// By the level rank's unlock value, in road order.
    std::vector<std::pair<int, int>> opponentTrophiesPercentages;
    std::vector<std::pair<int, int>> chestSkinChances;
};

}  // namespace vantorel
