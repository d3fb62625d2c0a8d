#pragma once

#include <span>
#include <vector>

#include "engine/ui/Canvas.h"

namespace vantorel {

/// A graphic as it stands on the screen at this moment.
struct PlacedGraphic {
    Graphic* graphic;

    /// From the object's space to screen pixels, y up.
    Pose pose;

    /// What to fill, in the object's space: its rectangle, or more for a graphic that covers the screen.
    Rect rect;

    /// In screen pixels, and never beyond the screen.
    Rect clip;

    /// Of the groups above it, without the graphic's own colour.
    float alpha;
    int sortOrder;
    bool takesPointer;

    /// Within a group that holds what lies behind it still (`CanvasGroup::stillBehind`).
    bool holdsBehind;

    /// The innermost group above it that is drawn from a picture of its own (`CanvasGroup::cached`), if any.
    const CanvasGroup* cache;

    bool Contains(Vec2 screenPoint) const;
};

/// Which graphics a caller needs: the pointer also stops at those that a group has faded out.
enum class Faded { Skip, Include };

/// Fills `placed`, back to front, with the graphics of the root canvases that are not wholly clipped away.
void PlaceGraphics(std::span<const Ref<Canvas>> roots, Faded faded, std::vector<PlacedGraphic>& placed);

/// Appends to `placed` every graphic below `object`, faded or off the screen too, as it would stand there now.
void PlaceGraphicsBelow(std::span<const Ref<Canvas>> roots, const Object& object, std::vector<PlacedGraphic>& placed);

}  // namespace vantorel
