#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/scene/Scheduler.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class CanvasGroup;
class Chest;
class ChestItem;
class Customization;
class Label;
class SequencePlayer;
class UIChest;

/// Opens a chest: a tap bursts it and brings out its coins, each tap after that one more item, and then all of them.
class ChestClaimWindow final : public Window<ChestClaimWindow> {
public:
    enum class State { Closed, Fading, Next, Preview };

    void Describe(Fields& fields) override;

    /// `force` for a chest opened early with keys. `claimed`, which may be empty, runs when the window closes.
    void Init(std::shared_ptr<Chest> chestData, bool force, std::function<void()> claimed);

    /// One step of the taps.
    void NextState();

    /// The end of the chest's opening animation.
    void ChestOpened();

    void StartFade();

    void OnClick(const PointerEvent& event) override;

    State GetState() const { return state; }

private:
    void Create() override;
    void Start() override;

    void ShowClosedChest();
    void OpenChest();
    void ChestBurst();
    Object& ItemParent() const;
    void ShowNextSlot();
    void ShowPreview();
    void KeepOrDrop(ChestItem& item, Sequence& sequence);
    void ClearItems();
    ChestItem& MakeItem();
    void UpdateCounter();
    void RestartTimer();
    Routine Timer();
    void OnOpenedChanged(bool opened);

    float fadeSpeed = 0.3f;
    Ref<UIChest> chest;

    /// Plays "Idle" while the chest is closed; the chest's own animation opens it.
    Ref<SequencePlayer> openAnim;
    Ref<Label> title;
    Ref<Label> tapToOpen;
    Ref<CanvasGroup> itemCounter;
    Ref<Label> itemCounterText;
    Ref<Label> moreItemsText;
    Ref<ChestItem> chestItemPrefab;
    Ref<CanvasGroup> finalPreviewGroup;
    Ref<Object> finalPreviewContainer;

    int remainingItems = 0;
    RoutineHandle onboardingTimerCoroutine;
    State state = State::Closed;
    std::shared_ptr<Chest> chestData;
    bool coinsCredited = false;
    Ref<ChestItem> lastItem;
    std::vector<Ref<ChestItem>> itemList;
    std::function<void()> onClaimed;
    std::vector<Customization*> finalPreviewCustomizations;
    Sequence steps;
};

}  // namespace vantorel
