#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

/// Takes the presses and drags of a control that has a hint.
class HintTrigger final : public Component, public PressHandler, public DragHandler {};

}  // namespace vantorel
