/*
 * Lines children up for both Row and Column, with `along` naming the axis that they follow.
 * Measure adds up their lengths and weights, and ArrangeAlong shares out what these leave of the
 * room. Each Measure overwrites the two sums, so an axis has to be arranged before the other is
 * measured.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

bool Stretches(const Object& object, int axis) {
    return object.anchorMin[axis] != object.anchorMax[axis];
}

float LengthOf(const Object& object, int axis) {
    // On a stretched axis `size` is only the difference from the anchors' span.
    return Stretches(object, axis) ? object.RectSize()[axis] : object.size[axis];
}

}  // namespace

REGISTER_ELEMENT(Row);
REGISTER_ELEMENT(Column);

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Add("spacing", spacing);
    fields.Add("align", align);
    fields.Add("reverse", reverse);
    fields.Add("stretch", stretch);
    fields.Add("share", share);
    fields.Add("fitChildren", fitChildren);
}

float LineLayout::Measure(int axis) {
    const bool takesPreferred = Includes(fitChildren, axis);
    float longest = 0;
    float sum = cells.empty() ? 0 : spacing * static_cast<float>(cells.size() - 1);
    totalWeight = 0;
    for (const Cell& cell : cells) {
        if (axis != along && Stretches(*cell.object, axis)) {
            continue;
        }
        if (takesPreferred && cell.graphic) {
            // Sets the length for the measuring below; Arrange decides the final offset.
            Place(*cell.object, axis, 0, PreferredLength(*cell.graphic, axis));
        }
        const float length = LengthOf(*cell.object, axis);
        longest = std::max(longest, length);
        sum += Weight(cell) > 0 ? 0 : length;
        totalWeight += Weight(cell);
    }
    fixedLength = sum;
    return axis == along ? sum : longest;
}

void LineLayout::Arrange(int axis) {
    if (axis == along) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LineLayout::ArrangeAlong() {
    const float spare = Room(along) - fixedLength;
    const bool isFilled = totalWeight > 0 && spare > 0;
    // With 500 of room, 300 of it fixed, weights of 1 and 3 get 50 and 150.
    const float lengthPerWeight = isFilled ? spare / totalWeight : 0;
    // A negative spare lets the line overhang: 240 in a room of 200, centred, starts at -20, and
    // flexible children get no length.
    float offset = isFilled ? 0 : spare * LeadingShare(align, along);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Cell& cell = cells[reverse ? cells.size() - 1 - index : index];
        const float length = Weight(cell) > 0 ? Weight(cell) * lengthPerWeight : LengthOf(*cell.object, along);
        Place(*cell.object, along, offset, length);
        offset += length + spacing;
    }
}

void LineLayout::ArrangeAcross(int axis) {
    const float room = Room(axis);
    const float leading = LeadingShare(align, axis);
    for (const Cell& cell : cells) {
        if (!Stretches(*cell.object, axis)) {
            const float length = stretch ? room : cell.object->size[axis];
            Place(*cell.object, axis, (room - length) * leading, length);
        }
    }
}

}  // namespace vantorel
