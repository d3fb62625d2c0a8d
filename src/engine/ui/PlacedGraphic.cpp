/*
 * Works out where graphics stand on the screen, what clips them and whether they take the pointer.
 * A Placer walks one root canvas from parent to child and hands the state down by value, so a
 * change made by a group, canvas or mask reaches its own subtree and no sibling. PlaceGraphics
 * then sorts the result by sort order; PlaceGraphicsBelow uses the same walk but appends, and
 * neither culls nor sorts.
 */
#include "engine/ui/PlacedGraphic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectMask.h"

namespace vantorel {
namespace {

/// Outlines, shadows, particles and bent vertices reach beyond a rectangle; in canvas units.
constexpr float OVERHANG = 64;

/// The same for a label or an emitter that has no rectangle to say how large it is.
constexpr float UNSIZED_OVERHANG = 540;

/// What an object hands down to its children.
struct Inherited {
    Pose pose;
    Rect rect;
    Rect maskClip;
    float alpha = 1;
    int sortOrder = 0;
    bool groupsBlockPointer = true;
    // Kept apart from the groups' flag, because a canvas with its own sorting resets this one
    // alone.
    bool canvasesTakePointer = true;
    bool holdsBehind = false;
    const CanvasGroup* cache = nullptr;
    /// Within the object whose graphics are placed alone, when only those are.
    bool isBelow = false;
};

/// Walks the tree of one root canvas.
class Placer {
public:
    Placer(const Canvas& root, Faded faded, std::vector<PlacedGraphic>& placed)
        : root(root), faded(faded), placed(placed) {}

    /// Places the graphics below `object` alone, and every one of them.
    Placer(const Canvas& root, const Object& object, std::vector<PlacedGraphic>& placed)
        : root(root), faded(Faded::Include), placed(placed), below(&object) {}

    void Run() {
        const Object& object = root.GetObject();
        column = root.clipsToColumn ? ScreenBounds(object) : screen;
        Visit(object, {.pose = object.Parent()->WorldPose(), .maskClip = screen, .sortOrder = root.sortOrder});
    }

private:
    // The canvas and the group act on the graphic of their own object, so they come before it. The
    // mask comes after, since it clips only the children.
    void Visit(const Object& object, Inherited state) {
        const InterfaceParts parts = InterfaceParts::Of(object);
        Enter(object, state);
        state.isBelow = state.isBelow || &object == below;
        if (parts.canvas) {
            Apply(*parts.canvas, state);
        }
        if (parts.group) {
            Apply(*parts.group, state);
        }
        // Decides about this graphic alone. The children of a faded object are still visited, as a
        // group among them may ignore its parents and show.
        const bool isWanted = below ? state.isBelow : state.alpha > 0 || faded == Faded::Include;
        if (parts.graphic && isWanted) {
            Place(*parts.graphic, state);
        }
        if (parts.mask) {
            state.maskClip = state.maskClip.Intersection(ScreenBounds(state.pose, parts.mask->Opening(state.rect)));
        }
        for (const auto& child : object.Children()) {
            if (child->IsActive()) {
                Visit(*child, state);
            }
        }
    }

    /// Object::WorldPose and LocalRect, without climbing the tree again for each object.
    static void Enter(const Object& object, Inherited& state) {
        // Anchors are shares of the parent's rectangle, and the object's own space has its pivot
        // at zero. In a parent 200 wide, anchors 0 and 1, size -20 and pivot 0.5 give a width of
        // 180, from -90 to 90. The state still holds the parent's values until the last two lines,
        // so the anchor and size must be worked out first.
        const Vec2 stretch = object.anchorMax - object.anchorMin;
        const Vec2 anchor = state.rect.At(object.anchorMin + stretch * object.pivot);
        const Vec2 size = state.rect.Size() * stretch + object.size;
        state.pose = state.pose * Pose{object.position + Vec3(anchor, 0), object.rotation, object.scale};
        state.rect = {-object.pivot * size, (1.0f - object.pivot) * size};
    }

    void Apply(const Canvas& canvas, Inherited& state) const {
        // A canvas that sorts itself escapes the masks and the pointer setting of the canvases
        // above, but the alpha and the pointer blocking of the groups still hold.
        if (canvas.overrideSorting) {
            state.sortOrder = canvas.sortOrder;
            state.maskClip = screen;
            state.canvasesTakePointer = true;
        }
        state.canvasesTakePointer = state.canvasesTakePointer && canvas.takesPointer;
    }

    static void Apply(const CanvasGroup& group, Inherited& state) {
        // A group at 0.5 within another at 0.5 gives 0.25, or 0.5 if it ignores its parents. The
        // test for holding still, two lines on, needs this combined alpha.
        state.alpha = Clamp01(group.alpha) * (group.ignoreParents ? 1 : state.alpha);
        state.groupsBlockPointer = group.blocksPointer && (group.ignoreParents || state.groupsBlockPointer);
        state.holdsBehind = state.holdsBehind || (group.stillBehind && state.alpha < 1);
        state.cache = group.cached ? &group : state.cache;
    }

    void Place(Graphic& graphic, const Inherited& state) {
        const Rect clip = graphic.coversScreen ? state.maskClip : state.maskClip.Intersection(column);
        const Rect rect = graphic.coversScreen ? Widened(state.rect) : state.rect;
        const Rect bounds = ScreenBounds(state.pose, rect);
        const float overhang = (rect.IsEmpty() ? UNSIZED_OVERHANG : OVERHANG) * pixelsPerUnit;
        // The overhang only widens the test for leaving a graphic out; the clip that is handed on
        // stays exact.
        if (below || clip.Overlaps({bounds.min - overhang, bounds.max + overhang})) {
            const bool takesPointer = graphic.takesPointer && state.groupsBlockPointer && state.canvasesTakePointer;
            placed.push_back({&graphic, state.pose, rect, clip, state.alpha, state.sortOrder, takesPointer,
                              state.holdsBehind, state.cache});
        }
    }

    Rect Widened(const Rect& rect) const {
        // Half of the screen's width beyond the reference width, in canvas units: 1600 against a
        // reference of 1000 would give 300 on each side.
        const Vec2 beside{(screen.max.x / pixelsPerUnit - Canvas::REFERENCE_SIZE.x) * 0.5f, 0};
        return {rect.min - beside, rect.max + beside};
    }

    const Canvas& root;
    const Faded faded;
    std::vector<PlacedGraphic>& placed;
    const Object* below = nullptr;
    const Rect screen{Vec2(0), Interface::ScreenSize()};
    const float pixelsPerUnit = Canvas::PixelsPerUnit();
    Rect column;
};

}  // namespace

bool PlacedGraphic::Contains(Vec2 screenPoint) const {
    // A scale of zero has no inverse, so it is ruled out before the point is taken back into the
    // object's space.
    const bool hasArea = pose.scale.x != 0 && pose.scale.y != 0;
    return hasArea && clip.Contains(screenPoint) && rect.Contains(pose.Unapply(Vec3(screenPoint, 0)));
}

void PlaceGraphics(std::span<const Ref<Canvas>> roots, Faded faded, std::vector<PlacedGraphic>& placed) {
    placed.clear();
    for (const Canvas* root : roots) {
        if (root && root->IsOn()) {
            Placer(*root, faded, placed).Run();
        }
    }
    // Stable, so that graphics of equal order stay in tree order, where later ones lie in front.
    if (!std::ranges::is_sorted(placed, {}, &PlacedGraphic::sortOrder)) {
        std::ranges::stable_sort(placed, {}, &PlacedGraphic::sortOrder);
    }
}

void PlaceGraphicsBelow(std::span<const Ref<Canvas>> roots, const Object& object, std::vector<PlacedGraphic>& placed) {
    for (const Canvas* root : roots) {
        if (root && root->IsOn() && object.IsWithin(root->GetObject())) {
            Placer(*root, object, placed).Run();
        }
    }
}

}  // namespace vantorel
