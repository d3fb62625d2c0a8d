#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/ui/controls/ScrollView.h"

namespace vantorel {

/// A pager: the children of its content are screens, and it always comes to rest on one. Only the screen at rest shows
/// and takes input.
class CustomScrollRect final : public ScrollView, public PressHandler {
public:
    static constexpr int ALL_SCREENS = -1;

    CustomScrollRect();

    void Describe(Fields& fields) override;

    /// With a `delegate`, the finger moves that pager instead of this one.
    void Setup(int defaultScreen, CustomScrollRect* delegate);

    /// Ignored during a scroll, for the current screen and for one that is not allowed.
    void ScrollTo(int index, bool instant);

    /// The finger works only while all screens are allowed, as they are at first. A swipe under way then ends.
    void SetAllowedScreens(std::vector<int> allowed);

    /// ALL_SCREENS shows every screen and lets none take input.
    void EnableScreen(int screen);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Where the present or last scroll began.
    int StartingScreen = 0;
    int CurrentScreen = 0;

    Event<int> OnScrollStarted;

    /// With the screen ahead, the direction of the last movement (1 toward higher screens) and the way covered.
    Event<int, int, float> OnScrollInProgress;
    Event<int> OnScrollFinished;

private:
    enum class Modes { None, Button, Swipe };

    void Create() override;
    void LateUpdate() override;

    int ScreenCount() const { return static_cast<int>(screens.size()); }
    float RestX(int screen) const { return -(viewportWidth + dividerWidth) * static_cast<float>(screen); }
    bool IsAllowed(int screen) const;
    bool TakesFinger() const;

    /// The pager at the end of the chain of delegates.
    CustomScrollRect& Receiver() { return scrollToDelegate ? scrollToDelegate->Receiver() : *this; }

    void PlaceScreens();
    /// From one to the other, both included, the present one aside.
    void AnticipateScreens(int from, int to) const;
    void DrawMiddleScreenLast();
    void InitDrag(Modes mode);
    void FollowMovement();
    void ReportProgress();
    void LetGo();
    int SwipeDestination() const;
    void SlideTo(int screen);
    void FinishScroll(int screen);

    std::optional<std::vector<int>> allowedScreens;
    Ref<CustomScrollRect> scrollToDelegate;
    std::vector<Ref<Object>> screens;
    float viewportWidth = 0;
    float dividerWidth = 0;
    bool isSetUp = false;

    Modes scrollingMode = Modes::None;

    /// From the beginning of a slide until its end has been reported.
    std::optional<int> targetScreen;
    int scrollDirection = 0;
    float startingX = 0;
    float lastScrollX = 0;

    /// A press has cut a slide short, and all screens show until it ends.
    bool scrollInterrupted = false;
    Tween scrollTween;
};

}  // namespace vantorel
