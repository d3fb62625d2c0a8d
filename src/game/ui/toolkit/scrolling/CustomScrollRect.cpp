/*
 * Makes a pager of a horizontal scroll view. A scroll opens with InitDrag, from a drag or from
 * ScrollTo, and closes with FinishScroll once a slide tween has brought the content to a screen;
 * scrollingMode keeps a second scroll from opening in between. Screen n is at rest when the
 * content's x is RestX(n). Setup has to come first, since neither the finger nor ScrollTo works
 * before it. Gestures act on the pager that Receiver finds.
 */
#include "game/ui/toolkit/scrolling/CustomScrollRect.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/layout/LineLayout.h"

namespace vantorel {
namespace {

/// In canvas units. A shorter swipe snaps back.
constexpr float DRAG_THRESHOLD = 10;
constexpr float SLIDE_SECONDS = 0.25f;
constexpr float REORDER_DELAY = 0.1f;

int Sign(float value) {
    return static_cast<int>(glm::sign(value));
}

}  // namespace

REGISTER_ELEMENT(CustomScrollRect);

CustomScrollRect::CustomScrollRect() {
    horizontal = true;
    vertical = false;
    inertia = false;
}

void CustomScrollRect::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields.Add("allowedScreens", allowedScreens);
}

// The screens get their size here, so that a bar inside one may be set up before this pager is.
void CustomScrollRect::Create() {
    ScrollView::Create();
    // The row lends only its spacing. Left on, it would place the screens a second time, against
    // PlaceScreens.
    if (auto* row = ContentObject().Get<Row>()) {
        dividerWidth = row->spacing;
        row->SetEnabled(false);
    }
    for (const auto& screen : ContentObject().Children()) {
        screens.emplace_back(screen.get());
    }
    PlaceScreens();
}

void CustomScrollRect::Setup(int defaultScreen, CustomScrollRect* delegate) {
    isSetUp = true;
    scrollToDelegate = delegate;
    CurrentScreen = defaultScreen;
    PlaceScreens();
    EnableScreen(CurrentScreen);
    Moved.Subscribe(this, &CustomScrollRect::FollowMovement);
    Delay(REORDER_DELAY, [this] { DrawMiddleScreenLast(); });
}

void CustomScrollRect::PlaceScreens() {
    const auto place = [](Object& placed, float x, float width) {
        placed.anchorMin = {0, 0};
        placed.anchorMax = {0, 1};
        placed.size = {width, 0};
        placed.position = {x + width * placed.pivot.x, 0, 0};
    };
    viewportWidth = object->RectSize().x;
    ContentObject().pivot.x = 0;
    // The content spans all screens without a gap after the last: three of 400 with gaps of 20
    // make 1260 - 20 = 1240.
    place(ContentObject(), RestX(CurrentScreen), -RestX(ScreenCount()) - dividerWidth);
    for (int index = 0; index < ScreenCount(); ++index) {
        place(*screens[index], -RestX(index), viewportWidth);
    }
}

// Moves the upper half to the end of the sibling order, from the last screen down to the middle
// one. Of five, 4, 3 and 2 are moved, which gives 0, 1, 4, 3, 2; the indexes into screens stay as
// they were.
void CustomScrollRect::DrawMiddleScreenLast() {
    for (int index = ScreenCount() - 1; index >= ScreenCount() / 2; --index) {
        screens[index]->SetSiblingIndex(ScreenCount());
    }
}

void CustomScrollRect::EnableScreen(int screen) {
    for (int index = 0; index < ScreenCount(); ++index) {
        screens[index]->GetOrAdd<Canvas>().takesPointer = index == screen;
        screens[index]->GetOrAdd<CanvasGroup>().alpha = index == screen || screen == ALL_SCREENS ? 1 : 0;
    }
}

void CustomScrollRect::SetAllowedScreens(std::vector<int> allowed) {
    allowedScreens = std::move(allowed);
    if (!TakesFinger()) {
        LetGo();
    }
}

bool CustomScrollRect::IsAllowed(int screen) const {
    const bool exists = isSetUp && screen >= 0 && screen < ScreenCount();
    return exists && (!allowedScreens || std::ranges::count(*allowedScreens, screen) > 0);
}

bool CustomScrollRect::TakesFinger() const {
    return isSetUp && (!allowedScreens || allowedScreens->size() == screens.size());
}

void CustomScrollRect::ScrollTo(int index, bool instant) {
    if (scrollingMode != Modes::None || index == CurrentScreen || !IsAllowed(index)) {
        return;
    }
    ScrollView::OnEndDrag({});
    // The edge of the one beyond comes into view as the slide ends.
    AnticipateScreens(CurrentScreen, index + Sign(index - CurrentScreen));
    InitDrag(Modes::Button);
    scrollInterrupted = false;
    SlideTo(index);
    if (instant) {
        scrollTween.Complete();
    }
}

void CustomScrollRect::OnPointerDown(const PointerEvent&) {
    if (CustomScrollRect& pager = Receiver(); pager.TakesFinger()) {
        // Noted before the tween is completed, because that runs FinishScroll, which leaves all
        // screens showing when a press cut the slide short.
        pager.scrollInterrupted = pager.scrollTween.IsActive();
        pager.scrollTween.Complete();
    }
}

void CustomScrollRect::OnPotentialDrag(const PointerEvent& event) {
    Receiver().ScrollView::OnPotentialDrag(event);
}

void CustomScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (CustomScrollRect& pager = Receiver(); pager.TakesFinger() && !pager.scrollTween.IsActive()) {
        pager.ScrollView::OnBeginDrag(event);
    }
}

void CustomScrollRect::OnDrag(const PointerEvent& event) {
    if (CustomScrollRect& pager = Receiver(); pager.IsDragging()) {
        if (pager.scrollingMode == Modes::None) {
            pager.AnticipateScreens(pager.CurrentScreen - 1, pager.CurrentScreen + 1);
        }
        // Takes startingX before the base class moves the content; later moves of the same drag
        // change nothing here.
        pager.InitDrag(Modes::Swipe);
        pager.ScrollView::OnDrag(event);
        pager.FollowMovement();
    }
}

void CustomScrollRect::OnEndDrag(const PointerEvent& event) {
    Receiver().ScrollView::OnEndDrag(event);
}

void CustomScrollRect::OnPointerUp(const PointerEvent&) {
    Receiver().LetGo();
}

void CustomScrollRect::LateUpdate() {
    // Whatever was handing the gesture on may be gone before the release.
    if (!Input::I->IsPointerDown()) {
        LetGo();
    }
    // A new width waits for the end of a scroll, since PlaceScreens puts the content straight to
    // rest at CurrentScreen.
    if (scrollingMode == Modes::None && object->RectSize().x != viewportWidth) {
        PlaceScreens();
    }
    ScrollView::LateUpdate();
}

void CustomScrollRect::AnticipateScreens(int from, int to) const {
    // The range is cut to screens that exist: ScrollTo(4) from screen 1 of five asks for 1 to 5
    // and prepares 2, 3 and 4.
    for (int index = std::max(0, std::min(from, to)); index <= std::min(ScreenCount() - 1, std::max(from, to));
         ++index) {
        if (index != CurrentScreen) {
            Interface::I->Anticipate(*screens[index]);
        }
    }
}

void CustomScrollRect::InitDrag(Modes mode) {
    if (scrollingMode != Modes::None) {
        return;
    }
    scrollingMode = mode;
    scrollDirection = 0;
    startingX = ContentObject().position.x;
    lastScrollX = startingX;
    StartingScreen = CurrentScreen;
    EnableScreen(ALL_SCREENS);
    OnScrollStarted.Raise(StartingScreen);
}

void CustomScrollRect::FollowMovement() {
    if (scrollingMode != Modes::None && ContentObject().position.x != lastScrollX) {
        ReportProgress();
    }
}

void CustomScrollRect::ReportProgress() {
    const float x = ContentObject().position.x;
    const int target =
        scrollingMode == Modes::Button ? targetScreen.value_or(StartingScreen) : StartingScreen + Sign(startingX - x);
    // Content going from 0 to -30 gives 1, toward higher screens. It is kept even when nothing is
    // raised below, as SwipeDestination needs it.
    scrollDirection = Sign(std::exchange(lastScrollX, x) - x);
    if (target >= 0 && target < ScreenCount() && target != StartingScreen) {
        OnScrollInProgress.Raise(target, scrollDirection, std::abs(startingX - x));
    }
}

void CustomScrollRect::LetGo() {
    ScrollView::OnEndDrag({});
    // LateUpdate calls this in every frame without a press, so a slide under way must not be
    // started again.
    if (targetScreen) {
        return;
    }
    const bool wasInterrupted = std::exchange(scrollInterrupted, false);
    if (scrollingMode == Modes::Swipe) {
        SlideTo(SwipeDestination());
    } else if (scrollingMode == Modes::None && wasInterrupted) {
        // The press that stopped a slide led to no swipe, so the screens FinishScroll left showing
        // are hidden now.
        EnableScreen(CurrentScreen);
    }
}

int CustomScrollRect::SwipeDestination() const {
    // With the content 30 left of screen 1's rest and still moving left, the offset is 30, the
    // direction 1, and it goes on to 2. Had the finger turned back at the end, the direction would
    // be -1 and it would return to 1.
    const float offset = RestX(StartingScreen) - ContentObject().position.x;
    const int ahead = StartingScreen + scrollDirection;
    const bool goesOn = std::abs(offset) >= DRAG_THRESHOLD && scrollDirection == Sign(offset) && IsAllowed(ahead);
    return goesOn ? ahead : StartingScreen;
}

void CustomScrollRect::SlideTo(int screen) {
    targetScreen = screen;
    scrollTween = TweenMoveX(&ContentObject(), RestX(screen), SLIDE_SECONDS);
    scrollTween.OnComplete(this, [this, screen] { FinishScroll(screen); });
}

void CustomScrollRect::FinishScroll(int screen) {
    ReportProgress();
    if (!scrollInterrupted) {
        EnableScreen(screen);
    }
    CurrentScreen = screen;
    // A swipe that snaps back is announced too. CurrentScreen is already new for listeners, while
    // the mode is not reset yet, so a ScrollTo from one of them is ignored.
    if (scrollingMode == Modes::Swipe || screen != StartingScreen) {
        OnScrollFinished.Raise(screen);
    }
    targetScreen.reset();
    scrollingMode = Modes::None;
}

}  // namespace vantorel
