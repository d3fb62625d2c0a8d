#pragma once

#include "engine/scene/Object.h"

// A component takes part in pointer input by deriving from some of these handlers. A press lands on the frontmost
// graphic that takes the pointer, and each kind of event goes to the nearest object from there upward that handles it.
// Those handlers get the whole gesture, even once they are switched off. One hands an event on by calling another's.
namespace vantorel {

/// The state of a gesture, in screen pixels with y up.
struct PointerEvent {
    Vec2 position{0};

    /// Since the previous event; for the first of a drag, since the drag threshold.
    Vec2 delta{0};
    Vec2 pressPosition{0};

    /// The object whose graphic the press landed on.
    Ref<Object> pressed;

    /// From the drag's beginning to the end of the gesture.
    bool dragging = false;

    /// The release is not the player's: the window lost its focus.
    bool interrupted = false;
};

/// When a drag begins that an object further up handles, the press is released and passes to that object.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// A click is a press and release without a drag. It never passes a PressHandler on its way up.
class ClickHandler {
public:
    virtual void OnClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// A drag begins when the pointer has moved far enough from the press, and ends just before the release.
class DragHandler {
public:
    /// Right after the press.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Whether the least movement begins a drag.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

/// The wheel goes to the nearest handler under the pointer that uses it, but never out of a lifted canvas.
class WheelHandler {
public:
    /// Positive is away from the player. False passes the turn on upward.
    virtual bool OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace vantorel
