/*
 * Routes each drag either to the list itself or to the pager around it. The list gets the begin
 * and end of every drag, since the begin comes before a direction is known, while the movements go
 * to only one of the two.
 */
#include "game/ui/toolkit/scrolling/TwoWayScrollRect.h"

#include "game/ui/toolkit/scrolling/CustomScrollRect.h"

namespace vantorel {

REGISTER_ELEMENT(TwoWayScrollRect);

CustomScrollRect* TwoWayScrollRect::ParentScroll() const {
    return object->GetInParents<CustomScrollRect>();
}

void TwoWayScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    direction = Direction::None;
}

void TwoWayScrollRect::OnDrag(const PointerEvent& event) {
    if (direction == Direction::None) {
        ChooseDirection(event);
    }
    if (direction == Direction::Horizontal) {
        ParentScroll()->OnDrag(event);
    } else {
        ScrollView::OnDrag(event);
    }
}

void TwoWayScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    if (direction == Direction::Horizontal) {
        ParentScroll()->OnEndDrag(event);
    }
}

void TwoWayScrollRect::OnPointerUp(const PointerEvent& event) {
    if (direction == Direction::Horizontal) {
        ParentScroll()->OnPointerUp(event);
    }
}

// The larger part of the first movement decides: a delta of (3, 2) goes to the pager, while a tie
// such as (2, 2), or the lack of a pager, leaves the drag with the list.
void TwoWayScrollRect::ChooseDirection(const PointerEvent& event) {
    CustomScrollRect* pager = ParentScroll();
    const bool pages = pager && std::abs(event.delta.x) > std::abs(event.delta.y);
    direction = pages ? Direction::Horizontal : Direction::Vertical;
    if (pages) {
        // The pager gets its opening events here, before OnDrag() hands it this same event as a
        // movement.
        pager->OnPointerDown(event);
        pager->OnPotentialDrag(event);
        pager->OnBeginDrag(event);
    }
}

}  // namespace vantorel
