#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace vantorel {

class CustomScrollRect;

/// A vertical list inside a pager. The first movement of a drag decides which of the two it moves.
class TwoWayScrollRect final : public ScrollView, public PressHandler {
public:
    /// Null outside a pager.
    CustomScrollRect* ParentScroll() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    enum class Direction { None, Horizontal, Vertical };

    void ChooseDirection(const PointerEvent& event);

    Direction direction = Direction::None;
};

}  // namespace vantorel
