/*
 * Slides a window of live rows along a list of unknown length. NewObjectRequested must be set
 * before Init, which fills the view one row a frame; from then on a move of the scroll view adds
 * rows at either end and frees those outside the padded view. Distances run from the beginning of
 * the list whichever way it grows, and freed rows wait in items to be filled again.
 */
#include "game/ui/toolkit/scrolling/ScrollViewPooler.h"

#include "engine/ui/Interface.h"
#include "engine/ui/controls/ScrollView.h"

namespace vantorel {

REGISTER_COMPONENT(ScrollViewPooler);

void ScrollViewPooler::Describe(Fields& fields) {
    fields.Add("customContent", customContent);
    fields.Add("padding", padding);
}

void ScrollViewPooler::Create() {
    scrollRect = object->Get<ScrollView>();
    scrollRect->Moved.Subscribe(this, &ScrollViewPooler::FollowView);
}

void ScrollViewPooler::Init(bool growsUpward) {
    upDirection = growsUpward;
    StartRoutine(SpawnItems());
}

Routine ScrollViewPooler::SpawnItems() {
    while ((shown.empty() || SpanOf(*MaxItem()).begin <= PaddedView().end) && AddAfterLast()) {
        co_await NextFrame();
    }
    initialized = true;
    InitDone.Raise();
}

ScrollViewPooler::Span ScrollViewPooler::SpanOf(const ScrollViewPooledItem& item) const {
    // A row at y -300 and 100 high in a downward list spans 300 to 400.
    const float begin = item.GetObject().position.y * Heading();
    return {begin, begin + item.GetObject().RectSize().y};
}

ScrollViewPooler::Span ScrollViewPooler::PaddedView() const {
    // Scrolled down by 500, a view 800 high with padding 100 spans 400 to 1400.
    const float scrolled = -scrollRect->ContentObject().position.y * Heading();
    return {scrolled - padding, scrolled + scrollRect->Viewport().RectSize().y + padding};
}

// Heights are known only once a row is filled, so a jump walks over the rows between, reusing them as it goes.
void ScrollViewPooler::FollowView() {
    if (!initialized || shown.empty()) {
        return;
    }
    const Span view = PaddedView();
    while (SpanOf(*MinItem()).begin > view.begin && AddBeforeFirst()) {
        FreeRowsAfter(view.end);
    }
    while (SpanOf(*MaxItem()).end < view.end && AddAfterLast()) {
        FreeRowsBefore(view.begin);
    }
    // A short move may add no row and still leave some outside.
    FreeRowsBefore(view.begin);
    FreeRowsAfter(view.end);
}

void ScrollViewPooler::FreeRowsBefore(float distance) {
    while (shown.size() > 1 && SpanOf(*MinItem()).end < distance) {
        MinItem()->SetIsFree(true);
        shown.pop_front();
    }
}

void ScrollViewPooler::FreeRowsAfter(float distance) {
    while (shown.size() > 1 && SpanOf(*MaxItem()).begin > distance) {
        MaxItem()->SetIsFree(true);
        shown.pop_back();
    }
}

bool ScrollViewPooler::AddAfterLast() {
    const ScrollViewPooledItem* last = MaxItem();
    const int index = last ? last->Index + 1 : 0;
    if (index > maxIndex) {
        return false;
    }
    const ScrollViewPooledItem* original = NewObjectRequested(index);
    if (!original) {
        // The first null marks the end for good: at index 10 it sets maxIndex to 9, and 10 is not
        // asked for again.
        maxIndex = index - 1;
        return false;
    }
    ScrollViewPooledItem& item = Prepare(*original, index, upDirection);
    item.GetObject().position = {0, last ? SpanOf(*last).end * Heading() : 0, 0};
    shown.emplace_back(&item);
    return true;
}

bool ScrollViewPooler::AddBeforeFirst() {
    const ScrollViewPooledItem* first = MinItem();
    const ScrollViewPooledItem* original = first->Index > 0 ? NewObjectRequested(first->Index - 1) : nullptr;
    if (!original) {
        return false;
    }
    ScrollViewPooledItem& item = Prepare(*original, first->Index - 1, !upDirection);
    // The height is known after Prepare: before a row that begins at 300, one 80 high begins at
    // 220.
    item.GetObject().position = {0, (SpanOf(*first).begin - item.GetObject().RectSize().y) * Heading(), 0};
    shown.emplace_front(&item);
    return true;
}

ScrollViewPooledItem& ScrollViewPooler::FindOrCreateItem(const ScrollViewPooledItem& original) {
    for (ScrollViewPooledItem* item : items) {
        if (item->IsFree() && item->GetTypeID() == original.GetTypeID()) {
            return *item;
        }
    }
    return *items.emplace_back(&Instantiate(original, customContent ? *customContent : scrollRect->ContentObject()));
}

ScrollViewPooledItem& ScrollViewPooler::Prepare(const ScrollViewPooledItem& original, int index, bool onTop) {
    ScrollViewPooledItem& item = FindOrCreateItem(original);
    // Index is set before Init, which fills the row by it, and the layout follows Init, since rows
    // are placed by their height.
    item.SetIsFree(false);
    item.Index = index;
    item.Init();
    Object& row = item.GetObject();
    Interface::LayOutNow(row);
    // Siblings run from top to bottom, so in an upward list a later row goes first.
    row.SetSiblingIndex(onTop ? 0 : row.Parent()->ChildCount());
    return item;
}

}  // namespace vantorel
