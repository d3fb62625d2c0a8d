/*
 * Ties a row of tab buttons to a pager. A tap only asks the pager to scroll; the tabs follow the
 * events it raises. While it scrolls, ScrollInProgress sets sizes and positions straight from the
 * content, and at the end Align brings them to rest. Setup runs after a delay and must fill tabs
 * before Align; counters shared by the bars tell when the last one is ready.
 */
#include "game/ui/toolkit/scrolling/TabBar.h"

#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/scrolling/CustomScrollRect.h"

namespace vantorel {

REGISTER_COMPONENT(TabBar);

void TabBar::Describe(Fields& fields) {
    fields.Add("defaultTab", DefaultTab);
    fields.Add("animateActiveTab", animateActiveTab);
    fields.Add("animationSpeed", animationSpeed);
    fields.Add("bounceStrength", bounceStrength);
    fields.Add("initializationDelay", initializationDelay);
    fields.Require("buttons", buttons);
    fields.Require("buttonOverlay", buttonOverlay);
    fields.Require("labels", labels);
    fields.Require("scrollRect", scrollRect);
    fields.Add("scrollRectToDelegate", scrollRectToDelegate);
}

void TabBar::SwitchScreen(int targetScreen, bool instant) {
    scrollRect->ScrollTo(targetScreen, instant);
}

void TabBar::SetAllowedScreens(std::vector<int> screens) {
    scrollRect->SetAllowedScreens(std::move(screens));
}

int TabBar::GetCurrentScreen() const {
    return scrollRect->CurrentScreen;
}

int TabBar::GetPreviousScreen() const {
    return scrollRect->StartingScreen;
}

void TabBar::Create() {
    ++livingBars;
    // Counts the bars still waiting for Setup, not all that exist.
    ++totalBars;
    Delay(initializationDelay, [this] { Setup(); });
}

void TabBar::Destroyed() {
    if (tabs.empty()) {
        --totalBars;
    }
    // Losing the last waiting bar makes the rest ready, while losing the last bar of all clears
    // the flag.
    AllBarsInitialized = --livingBars > 0 && (AllBarsInitialized || totalBars == 0);
}

void TabBar::Setup() {
    scrollRect->Setup(DefaultTab, scrollRectToDelegate);
    scrollRect->OnScrollStarted.Subscribe(this, &TabBar::ScrollStarted);
    scrollRect->OnScrollInProgress.Subscribe(this, &TabBar::ScrollInProgress);
    scrollRect->OnScrollFinished.Subscribe(this, &TabBar::ScrollFinished);

    Interface::LayOutNow(*object);
    const float barWidth = buttons->RectSize().x;
    const auto count = static_cast<float>(TabCount());
    // With animation, idle buttons are as wide as they are high and the active one gets the rest:
    // 600 by 100 with four tabs gives 100 and 300. Without it all get 150.
    buttonWidth = animateActiveTab ? GetButton(0).RectSize().y : barWidth / count;
    overlayWidth = barWidth - buttonWidth * (count - 1);
    buttonOverlay->size.x = overlayWidth;
    for (int index = 0; index < TabCount(); ++index) {
        AddTab(index);
    }
    Align(false);
    if (--totalBars == 0) {
        AllBarsInitialized = true;
    }
}

void TabBar::AddTab(int index) {
    Object& label = labels->Child(index);
    Label* text = label.ChildCount() > 1 ? label.Child(1).Get<Label>() : nullptr;
    // The icon's height at this moment serves as its active height, so Align must not have moved
    // it yet.
    tabs.push_back({&GetButton(index), &label, &GetIcon(index), text, GetIcon(index).position.y});
    const Ref<CustomButton> button = GetButton(index).Get<CustomButton>();
    button->OnTap.Subscribe(this, [this, index] { SwitchScreen(index); });
}

void TabBar::ScrollStarted(int from) {
    startingScreen = from;
    scrollDirection = 0;
    // A bounce still running would go on pulling at the sizes set during the scroll.
    alignSequence.Complete();
    OnScrollStarted.Raise(from);
}

void TabBar::ScrollInProgress(int to, int direction, float distance) {
    scrollDirection = direction;
    const Object& screens = scrollRect->ContentObject();
    const float screenWidth = screens.RectSize().x / static_cast<float>(TabCount());
    buttonOverlay->position.x = -screens.position.x / screenWidth * buttonWidth;
    if (!animateActiveTab) {
        return;
    }
    // Divided by the whole way, so a jump from 0 to 2 over screens 400 wide stands at 0.5 after
    // 400. The pager does not report the starting screen as the target, which would divide by
    // zero.
    const float share = Clamp01(distance / (screenWidth * static_cast<float>(std::abs(to - startingScreen))));
    // Every tab is set, since a swipe can turn round and head for the other neighbour.
    for (int index = 0; index < TabCount(); ++index) {
        Emphasise(tabs[index], index == to ? share : 0);
    }
    Emphasise(tabs[startingScreen], 1 - share);
}

void TabBar::ScrollFinished(int screen) {
    OnButtonPressed.Raise(screen);
    Align(animateActiveTab);
}

void TabBar::Emphasise(const Tab& tab, float share) const {
    tab.button->size.x = Lerp(buttonWidth, overlayWidth, share);
    tab.label->size.x = tab.button->size.x;
    tab.icon->position.y = tab.activeIconHeight * share;
    if (tab.text) {
        tab.text->color.a = share;
    }
}

void TabBar::Align(bool animated) {
    alignSequence = Sequence(this);
    if (animated) {
        AppendAlignment(bounceStrength, animationSpeed);
        AppendAlignment(0, animationSpeed);
    } else {
        AppendAlignment(0, 0);
        alignSequence.Complete();
    }
}

void TabBar::AppendAlignment(float overshoot, float seconds) {
    const int current = GetCurrentScreen();
    const float overlayX = buttonWidth * static_cast<float>(current) + overshoot * static_cast<float>(scrollDirection);
    alignSequence.Append(TweenMoveX(buttonOverlay, overlayX, seconds));
    for (int index = 0; index < TabCount(); ++index) {
        const Tab& tab = tabs[index];
        const bool isActive = index == current;
        // The yielding tab loses what the active one gains, so the bar keeps its width: with an
        // overshoot of 10, 300 and 100 become 310 and 90.
        const float yielded = index == YieldingTab() ? -overshoot : 0;
        const float width = isActive ? overlayWidth + overshoot : buttonWidth + yielded;
        alignSequence.Join(TweenWidth(tab.button, width, seconds))
            .Join(TweenWidth(tab.label, width, seconds))
            .Join(TweenMoveY(tab.icon, isActive ? tab.activeIconHeight + overshoot : yielded, seconds))
            .Join(TweenFade(tab.text, isActive ? 1 : 0, seconds));
    }
}

// After a change of screen this is the tab left behind. After a snap back it is the neighbour
// opposite to the last movement, or at an edge the only one there is: tab 0 with direction 1 finds
// no -1 and takes 1.
int TabBar::YieldingTab() const {
    if (GetCurrentScreen() != startingScreen) {
        return startingScreen;
    }
    const int neighbour = startingScreen - scrollDirection;
    return neighbour >= 0 && neighbour < TabCount() ? neighbour : startingScreen + scrollDirection;
}

}  // namespace vantorel
