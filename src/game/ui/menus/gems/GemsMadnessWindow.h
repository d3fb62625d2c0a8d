#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class GemsMadnessItem;
class ProgressBar;
class ScrollView;
class SequencePlayer;
class UILabel;
class UIRewardGroup;

/// Shows the week's ladder of gems, the way to its next step, and what the event is about.
class GemsMadnessWindow final : public Window<GemsMadnessWindow> {
public:
    void Describe(Fields& fields) override;

    /// With the page that says what the event is and leads to a match, or else with the ladder.
    void Init(bool openPlayWindow);

    /// Follows GemsMadnessManager::OnProgressChanged.
    void UpdateGems(int currentGems, int targetGems, int phase);

    /// Centres a step; nothing for one that is not built yet.
    Tween ScrollToItem(int item, float seconds);

    /// Once a week: shows the grand prize at the top, then runs down to the current step.
    void ScrollFromGrandPrize();

    /// For developers.
    void Add15Test();
    void ResetTest();

    /// The ladder is built.
    bool IsBuilt() const { return built; }
    const std::vector<GemsMadnessItem*>& Items() const { return items; }

private:
    void Create() override;
    void Start() override;
    void OnClick(const PointerEvent&) override {}

    Routine BuildLadder();
    void OnWindowOpened(bool opened);
    void ShowProgress();
    void Play();

    float animationTime = 0.5f;
    Ref<CustomButton> infoButton;
    Ref<CustomButton> ribbonButton;
    Ref<CustomButton> playButton;
    Ref<CustomButton> add15Button;
    Ref<CustomButton> resetButton;
    Ref<UILabel> timeLabel;
    Ref<Object> playWindow;
    Ref<ProgressBar> progressBar;
    Ref<ScrollView> scrollRect;
    Ref<Object> itemContainer;
    Ref<UIRewardGroup> nextReward;
    Ref<GemsMadnessItem> itemPrefab;
    Ref<Object> debugButtons;
    Ref<SequencePlayer> anim;

    bool animating = false;
    bool built = false;
    std::vector<GemsMadnessItem*> items;
    Tween scrolling;
};

}  // namespace vantorel
