#pragma once

#include "engine/core/Color.h"
#include "engine/render/flat/FlatPainter.h"
#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/PictureFrame.h"
#include "engine/ui/PlacedGraphic.h"

namespace vantorel {

/// Draws the Interface's graphics. A frame is: Collect, then the 3D world unless it is covered, then Paint.
class InterfacePainter {
public:
    /// Needs no GL. Leaves out the scenes that the frame made, until the next. `emptyWorld` is the colour that the 3D
    /// world fills the screen with while it shows nothing else (Renderer::EmptyWorld).
    void Collect(std::optional<Color> emptyWorld = std::nullopt);

    /// Whether nothing of the 3D world would show.
    bool CoversScreen() const { return isHolding || list.CoversScreen(); }
    void Paint();
    bool WarmUp(Vec2 screenSize) { return painter.WarmUp(screenSize); }

    /// In front of what is held still, while something is.
    const DrawList& Collected() const { return list; }

    /// The graphics below `root` alone, over `background`, cut to the root's rectangle on the screen. Needs GL, and
    /// leaves the next frame to Collect again.
    Bitmap Photograph(const Object& root, Color background);

private:
    using Wanted = std::function<bool(const Object&)>;

    /// The graphics of a cached group (`CanvasGroup::cached`), drawn into a picture of their own whenever they change.
    struct Cache {
        /// Only told apart; never reached through.
        const CanvasGroup* group = nullptr;

        /// This frame's, in screen pixels; and the whole pixels that hold it.
        DrawList list;
        glm::ivec4 area{0};

        PictureFrame picture;

        /// What the picture was drawn from.
        std::vector<DrawList::Vertex> drawnVertices;
        std::vector<DrawList::Batch> drawnBatches;
        std::vector<const Texture*> drawnTextures;
        bool isSeen = false;
    };

    void CollectWhere(const Wanted& wanted);

    /// Adds to a list that has begun. With `caches`, a cached group's graphics go into their cache, and its picture
    /// into `into`.
    void CollectInto(DrawList& into, std::span<const PlacedGraphic> graphics, const Wanted& wanted,
                     bool withCaches = false);
    void Add(DrawList& into, const PlacedGraphic& placed, const Wanted& wanted);
    Cache& CacheOf(const CanvasGroup* group);

    /// Draws a cache's picture again if its graphics, or the pictures they are drawn from, have changed.
    void Refresh(Cache& cache);

    FrameTarget photoFrame;
    FlatMesh mesh;
    DrawList list;
    FlatPainter painter;

    /// What lies behind a group that holds it still, while one does: drawn into `still` as the hold begins, over
    /// `stillBackground`, and collected every frame, so that its pictures stay loaded.
    DrawList behind;
    PictureFrame still;
    Color stillBackground;
    bool isHolding = false;
    bool isStillDrawn = false;
    std::uint64_t collectedFrame = 0;

    std::vector<std::unique_ptr<Cache>> caches;

    /// Those that the list adds apart (the still one first, while something holds, and then the caches'); for Paint.
    std::vector<const Texture*> pictures;
};

}  // namespace vantorel
