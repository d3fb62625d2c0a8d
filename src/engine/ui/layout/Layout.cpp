/*
 * Sizes and places a tree of objects, x first and then y. Gather lists the layouts with parents
 * before children and renews the cells of each; Run then fits them from the inside out and
 * arranges them from the outside in. An outer layout thus measures inner ones that are already
 * fitted, and an inner one divides the length that it was given.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutItem.h"

namespace vantorel {

void Layout::Describe(Fields& fields) {
    fields.Add("padding", padding);
    fields.Add("fit", fit);
    fields.Add("minSize", minSize);
    fields.Add("maxSize", maxSize);
}

void Layout::Run(Object& root) {
    std::vector<Layout*> layouts;
    Gather(root, InterfaceParts::Of(root).layout, layouts);
    for (const int axis : {0, 1}) {
        for (auto inner = layouts.rbegin(); inner != layouts.rend(); ++inner) {
            (*inner)->Fit(axis);
        }
        for (Layout* layout : layouts) {
            layout->Arrange(axis);
        }
    }
}

void Layout::Gather(const Object& object, Layout* layout, std::vector<Layout*>& layouts) {
    if (layout) {
        layout->cells.clear();
        layouts.push_back(layout);
    }
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        const InterfaceParts parts = InterfaceParts::Of(*child);
        if (layout && !(parts.item && parts.item->ignoreLayout)) {
            const float flexible = parts.item ? parts.item->flexible : 0;
            layout->cells.push_back({child.get(), parts.layout ? nullptr : parts.graphic, flexible});
        }
        // The child's own layout is passed on, even if null, so grandchildren never become cells
        // of this one.
        if (parts.layout || child->ChildCount() > 0) {
            Gather(*child, parts.layout, layouts);
        }
    }
}

void Layout::Fit(int axis) {
    // Measures even an axis that is not fitted, as LineLayout keeps sums from it for Arrange.
    const float content = Measure(axis) + padding[axis] + padding[axis + 2];
    if (Includes(fit, axis)) {
        const float stretch = object->anchorMax[axis] - object->anchorMin[axis];
        // A stretched object's size is what it adds to its anchors' span: content of 150 in a
        // parent of 400, anchored from 0 to 1, gives -250.
        const float stretched = stretch == 0 ? 0 : object->Parent()->RectSize()[axis] * stretch;
        object->size[axis] = std::max(minSize[axis], std::min(content, maxSize[axis])) - stretched;
    }
}

bool Layout::Includes(Dimensions dimensions, int axis) {
    return dimensions == Dimensions::Both || dimensions == (axis == 0 ? Dimensions::Width : Dimensions::Height);
}

float Layout::PreferredLength(Graphic& graphic, int axis) {
    return axis == 0 ? graphic.PreferredWidth() : graphic.PreferredHeight();
}

float Layout::LeadingShare(Placement placement, int axis) {
    constexpr int PLACEMENTS_A_LINE = 3;
    const auto [line, place] = std::div(static_cast<int>(placement), PLACEMENTS_A_LINE);
    return static_cast<float>(axis == 0 ? place : line) * 0.5f;
}

void Layout::Place(Object& child, int axis, float offset, float length) const {
    const float start = padding[axis] + offset;
    child.anchorMin[axis] = child.anchorMax[axis] = static_cast<float>(axis);
    child.size[axis] = length;
    // With padding 10, offset 20, length 50 and a centred pivot, x is 30 + 25 = 55 and y is -55,
    // as y points up.
    child.position[axis] = axis == 0 ? start + length * child.pivot.x : -start - length * (1 - child.pivot.y);
}

}  // namespace vantorel
