#pragma once

#include <deque>
#include <functional>
#include <limits>

#include "engine/core/Event.h"
#include "game/ui/toolkit/scrolling/ScrollViewPooledItem.h"

namespace vantorel {

class ScrollView;

/// Shows a long list in the scroll view on its object with only the rows near the view. The owner sizes the content.
/// Content and rows have their anchors and pivots at the end where the list begins.
class ScrollViewPooler final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the first fill.
    void Init(bool growsUpward);

    /// The first fill: one row a frame until the view is covered or the list ends.
    Routine SpawnItems();

    // The live rows with the lowest and the highest index; null while there is none.
    ScrollViewPooledItem* MinItem() const { return shown.empty() ? nullptr : shown.front().Get(); }
    ScrollViewPooledItem* MaxItem() const { return shown.empty() ? nullptr : shown.back().Get(); }

    /// Gives the row to copy for an index, and null past the end of the list.
    std::function<const ScrollViewPooledItem*(int)> NewObjectRequested;
    Event<> InitDone;

    /// Index 0 is at the bottom.
    bool upDirection = false;

private:
    /// A stretch of the list, measured from its beginning.
    struct Span {
        float begin;
        float end;
    };

    void Create() override;

    /// Which way y runs along the list.
    float Heading() const { return upDirection ? 1 : -1; }
    Span SpanOf(const ScrollViewPooledItem& item) const;
    Span PaddedView() const;

    void FollowView();

    // One row always stays, for its neighbours to be placed by.
    void FreeRowsBefore(float distance);
    void FreeRowsAfter(float distance);

    // Each is false when the list has no more rows at that end.
    bool AddAfterLast();
    bool AddBeforeFirst();

    ScrollViewPooledItem& FindOrCreateItem(const ScrollViewPooledItem& original);
    ScrollViewPooledItem& Prepare(const ScrollViewPooledItem& original, int index, bool onTop);

    /// The rows' parent, by default the scroll view's content.
    Ref<Object> customContent;

    /// Rows this near the view count as visible.
    float padding = 0;

    Ref<ScrollView> scrollRect;
    std::vector<Ref<ScrollViewPooledItem>> items;

    /// The live rows in order of their indexes.
    std::deque<Ref<ScrollViewPooledItem>> shown;
    int maxIndex = std::numeric_limits<int>::max();
    bool initialized = false;
};

}  // namespace vantorel
