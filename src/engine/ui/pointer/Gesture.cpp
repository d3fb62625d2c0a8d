/*
 * Turns pointer positions into handler calls, and routes the wheel. A press picks one object for
 * taps and one for drags by walking up from the hit object, and stores their handlers. Later moves
 * and the release go to those stored lists, whatever lies under the pointer by then, though a drag
 * may hand the press over to its own object. The shared event carries position, delta and drag
 * state from call to call.
 */
#include "engine/ui/pointer/Gesture.h"

#include "engine/core/Guarded.h"
#include "engine/ui/Canvas.h"

namespace vantorel {
namespace {

/// The object's components that are on and are any of these handlers.
template <class... Handler>
std::vector<Ref<Component>> HandlersOn(const Object* object) {
    std::vector<Ref<Component>> handlers;
    if (!object) {
        return handlers;
    }
    for (const auto& component : object->Components()) {
        if (component->IsOn() && (dynamic_cast<Handler*>(component.get()) || ...)) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

// The object itself counts. One whose matching components are all switched off is passed over, and
// null comes back as null.
template <class... Handler>
Object* NearestWith(Object* object) {
    while (object && HandlersOn<Handler...>(object).empty()) {
        object = object->Parent();
    }
    return object;
}

bool DragsAtOnce(Component* handler) {
    return dynamic_cast<DragHandler&>(*handler).DragsAtOnce();
}

}  // namespace

Object* TapTarget(Object* hit) {
    return NearestWith<PressHandler, ClickHandler>(hit);
}

void TurnWheel(Object* hit, float notches) {
    for (Object* object = hit; object; object = object->Parent()) {
        for (Component* handler : HandlersOn<WheelHandler>(object)) {
            if (dynamic_cast<WheelHandler&>(*handler).OnWheel(notches)) {
                return;
            }
        }
        // Checked after the object's own handlers, so a handler on the lifted canvas itself still
        // gets the turn.
        if (const Canvas* canvas = InterfaceParts::Of(*object).canvas; canvas && canvas->overrideSorting) {
            return;
        }
    }
}

template <class Handler>
void Gesture::Send(const Handlers& handlers, void (Handler::*call)(const PointerEvent&)) const {
    for (Component* component : handlers) {
        // The tap list mixes press and click handlers, so those without this interface are
        // skipped.
        if (auto* handler = dynamic_cast<Handler*>(component)) {
            Guarded([&] { (handler->*call)(event); });
        }
    }
}

void Gesture::Press(Vec2 position, Object* hit) {
    isPressed = true;
    event = {.position = position, .pressPosition = position, .pressed = hit};
    tapTarget = TapTarget(hit);
    dragTarget = NearestWith<DragHandler>(hit);
    tapHandlers = HandlersOn<PressHandler, ClickHandler>(tapTarget);
    dragHandlers = HandlersOn<DragHandler>(dragTarget);
    threshold = std::ranges::any_of(dragHandlers, DragsAtOnce) ? 0 : DRAG_THRESHOLD * Canvas::PixelsPerUnit();
    Send(tapHandlers, &PressHandler::OnPointerDown);
    Send(dragHandlers, &DragHandler::OnPotentialDrag);
}

void Gesture::Move(Vec2 position) {
    if (!isPressed) {
        return;
    }
    event.delta = position - event.position;
    event.position = position;
    // The distance is from the press, not from the last event. With a threshold of 0, a move that
    // stays on the spot still begins no drag.
    if (!event.dragging && dragTarget && glm::distance(position, event.pressPosition) > threshold) {
        BeginDrag();
    }
    if (event.dragging) {
        Send(dragHandlers, &DragHandler::OnDrag);
    }
}

void Gesture::BeginDrag() {
    const Vec2 moved = event.position - event.pressPosition;
    // Leaves the threshold out, so that the dragged thing does not jump: 50 pixels moved with a
    // threshold of 40 gives a first delta of 10.
    event.delta = moved - Normalized(moved) * threshold;
    event.dragging = true;
    if (tapTarget && tapTarget != dragTarget && tapTarget->IsWithin(*dragTarget)) {
        PassPressToDragTarget();
    }
    Send(dragHandlers, &DragHandler::OnBeginDrag);
}

void Gesture::PassPressToDragTarget() {
    // Must come before the list is replaced, or the old handlers would never hear of the release.
    Send(tapHandlers, &PressHandler::OnPointerUp);
    tapTarget = dragTarget;
    tapHandlers = HandlersOn<PressHandler>(tapTarget);
    Send(tapHandlers, &PressHandler::OnPointerDown);
}

void Gesture::Release(Object* hit, bool interrupted) {
    // Cleared before any handler runs, so a nested Move or Release returns at once.
    if (!std::exchange(isPressed, false)) {
        return;
    }
    // Either is enough: a small slip off the object's edge, or a long way round that ends on the
    // same target.
    const bool stayed = glm::distance(event.position, event.pressPosition) <= threshold || TapTarget(hit) == tapTarget;
    event.delta = Vec2(0);
    event.interrupted = interrupted;
    if (event.dragging) {
        Send(dragHandlers, &DragHandler::OnEndDrag);
    }
    Send(tapHandlers, &PressHandler::OnPointerUp);
    if (stayed && !event.dragging && !interrupted) {
        Send(tapHandlers, &ClickHandler::OnClick);
    }
}

}  // namespace vantorel
