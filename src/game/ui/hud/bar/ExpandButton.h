#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

/// Folds the result table away and brings it back. A drag is no click, so it leaves the bar as it is.
class ExpandButton final : public Component, public ClickHandler {
public:
    void OnClick(const PointerEvent& event) override;
};

}  // namespace vantorel
