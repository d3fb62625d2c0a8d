#pragma once

#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class CustomScrollRect;
class Label;

/// The tabs of a pager, with a highlight that follows the finger.
class TabBar final : public Component {
public:
    /// From the moment that no bar is waiting for its set-up, for as long as there are bars.
    static inline bool AllBarsInitialized = false;

    void Describe(Fields& fields) override;

    // These pass to the pager, whose rules hold.
    void SwitchScreen(int targetScreen, bool instant = false);
    void SetAllowedScreens(std::vector<int> screens);
    int GetCurrentScreen() const;

    /// Where the last scroll began.
    int GetPreviousScreen() const;

    Object& GetButton(int screen) const { return buttons->Child(screen); }
    Object& GetIcon(int screen) const { return labels->Child(screen).Child(0); }

    /// With the screen that is being left.
    Event<int> OnScrollStarted;

    /// With the screen that a scroll has ended on, also after a swipe and when that snapped back.
    Event<int> OnButtonPressed;

    /// Read at the set-up.
    int DefaultTab = 0;

private:
    struct Tab {
        Ref<Object> button;
        Ref<Object> label;
        Ref<Object> icon;
        Ref<Label> text;
        float activeIconHeight;
    };

    static inline int livingBars = 0;

    /// Those that have not been set up yet.
    static inline int totalBars = 0;

    void Create() override;
    void Destroyed() override;

    int TabCount() const { return buttons->ChildCount(); }
    void Setup();
    void AddTab(int index);
    void ScrollStarted(int from);
    void ScrollInProgress(int to, int direction, float distance);
    void ScrollFinished(int screen);

    /// `share` runs from 0 for an inactive tab to 1 for the active one.
    void Emphasise(const Tab& tab, float share) const;
    void Align(bool animated);
    void AppendAlignment(float overshoot, float seconds);

    /// The tab that makes room for the overshoot of the active one.
    int YieldingTab() const;

    /// The active tab is wider than the others, which are square.
    bool animateActiveTab = false;

    /// Seconds of each half of the bounce at the end of a scroll.
    float animationSpeed = 0.1f;
    float bounceStrength = 14;
    float initializationDelay = 0;

    /// Each has one child a screen. A label's first child is the icon and its second, if any, the text.
    Ref<Object> buttons;
    Ref<Object> labels;
    Ref<Object> buttonOverlay;
    Ref<CustomScrollRect> scrollRect;
    Ref<CustomScrollRect> scrollRectToDelegate;

    std::vector<Tab> tabs;
    int startingScreen = 0;
    int scrollDirection = 0;
    float buttonWidth = 0;
    float overlayWidth = 0;
    Sequence alignSequence;
};

}  // namespace vantorel
