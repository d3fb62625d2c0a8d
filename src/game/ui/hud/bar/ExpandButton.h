#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

/// Folds the result table away and brings it back. It takes drags only so that they are no clicks.
class ExpandButton final : public Component, public ClickHandler, public DragHandler {
public:
    void OnClick(const PointerEvent& event) override;
};

}  // namespace vantorel
