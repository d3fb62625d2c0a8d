/*
 * Turns queued input events into pointer, key and focus state and raises the matching game events.
 * Deliver clears the flags of the last frame, offers each event to the filter and passes the rest
 * to Handle, which updates the state before listeners hear of it.
 */
#include "engine/platform/Input.h"

#include <utility>

#include "engine/core/Guarded.h"

namespace vantorel {

void Input::PushFocus(bool gained) {
    queue.push_back({.kind = gained ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost});
}

void Input::Deliver() {
    pressedKeys.reset();
    wasPointerPressed = false;
    wasPointerReleased = false;
    // One at a time: what listeners push meanwhile waits for the next frame.
    for (std::size_t left = queue.size(); left > 0; --left) {
        // The event leaves the queue before it is handled, because a listener that pushes may
        // reallocate the queue.
        const InputEvent event = std::move(queue.front());
        queue.erase(queue.begin());
        if (!filter || !filter->Takes(event)) {
            Handle(event);
        }
    }
}

void Input::Handle(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::Press:
        MoveTo(event.position);
        Press();
        break;
    case InputEvent::Kind::Move:
        MoveTo(event.position);
        break;
    case InputEvent::Kind::Release:
        MoveTo(event.position);
        Release();
        break;
    case InputEvent::Kind::Wheel:
        RaiseGuarded(WheelTurned, event.notches);
        break;
    case InputEvent::Kind::Key:
        // The key's enum value is its bit, and KEY_COUNT relies on Console being the last one.
        pressedKeys.set(static_cast<std::size_t>(event.key));
        RaiseGuarded(KeyPressed, event.key);
        break;
    case InputEvent::Kind::Text:
        RaiseGuarded(TextTyped, event.text);
        break;
    case InputEvent::Kind::FocusGained:
    case InputEvent::Kind::FocusLost:
        SetFocus(event.kind == InputEvent::Kind::FocusGained);
        break;
    }
}

void Input::MoveTo(Vec2 position) {
    if (std::exchange(pointer, position) != position) {
        RaiseGuarded(PointerMoved, position);
    }
}

void Input::Press() {
    if (!std::exchange(isPointerDown, true)) {
        wasPointerPressed = true;
        RaiseGuarded(PointerPressed, pointer);
    }
}

void Input::Release() {
    // A release without a press raises nothing, for example when the filter kept the press.
    if (std::exchange(isPointerDown, false)) {
        wasPointerReleased = true;
        RaiseGuarded(PointerReleased, pointer);
    }
}

void Input::SetFocus(bool gained) {
    if (std::exchange(hasFocus, gained) == gained) {
        return;
    }
    // A focus event carries no position, so the held press ends at the last known pointer.
    if (!gained) {
        Release();
    }
    RaiseGuarded(FocusChanged, gained);
}

}  // namespace vantorel
