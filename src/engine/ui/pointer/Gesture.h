#pragma once

#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

/// The nearest object from `hit` upward that handles presses or clicks; null when there is none.
Object* TapTarget(Object* hit);

/// Hands a turn of the wheel to the handlers from `hit` upward.
void TurnWheel(Object* hit, float notches);

/// One press of the pointer, from the finger's landing to its lifting, as the handlers hear of it.
class Gesture {
public:
    /// How far the pointer moves before a drag begins, in canvas units.
    static constexpr float DRAG_THRESHOLD = 20;

    /// `hit` is the object under the pointer, if any.
    void Press(Vec2 position, Object* hit);
    void Move(Vec2 position);
    void Release(Object* hit, bool interrupted);

private:
    using Handlers = std::vector<Ref<Component>>;

    template <class Handler>
    void Send(const Handlers& handlers, void (Handler::*call)(const PointerEvent&)) const;

    void BeginDrag();
    void PassPressToDragTarget();

    PointerEvent event;
    Ref<Object> tapTarget;
    Ref<Object> dragTarget;
    Handlers tapHandlers;
    Handlers dragHandlers;

    /// In pixels.
    float threshold = 0;
    bool isPressed = false;
};

}  // namespace vantorel
