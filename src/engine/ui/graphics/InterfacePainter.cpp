/*
 * Turns the visible graphics into draw lists, and then draws those lists with GL. Collect sorts a
 * frame's graphics three ways: those behind the first that holds go into a list of their own, a
 * cached group into its cache's list, and the rest into the main list, where pictures stand in for
 * the other two. Paint comes after it and brings the still and cached pictures up to date before
 * the main list uses them. One mesh is scratch space for all graphics, so each must be added to a
 * list before the next is built.
 */
#include "engine/ui/graphics/InterfacePainter.h"

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/GraphicEffect.h"

namespace vantorel {
namespace {

/// The sine of half the angle.
constexpr float LEAST_TURN = 1e-4f;

void BuildMesh(const PlacedGraphic& placed, FlatMesh& mesh) {
    mesh.Clear();
    placed.graphic->Emit(mesh, placed.rect);
    for (const auto& component : placed.graphic->GetObject().Components()) {
        auto* effect = component.get() == placed.graphic ? nullptr : dynamic_cast<GraphicEffect*>(component.get());
        if (effect && effect->IsOn()) {
            effect->Apply(mesh, placed.rect);
        }
    }
}

/// A picture that reaches the edge of its rectangle would show steps there when it is turned.
void SmoothIfTurned(const Pose& pose, FlatMesh::Layer& layer) {
    // For a turn within the screen's plane, rotation.z is that sine, so 1e-4 lets about 0.01
    // degrees pass as straight.
    if (std::abs(pose.rotation.z) > LEAST_TURN && layer.brush.shading != Shading::Letters) {
        FeatherEdges(layer.triangles, glm::abs(pose.Unscale(Vec3(1))));
    }
}

/// The part of `frame` within `area`, in pixels with y up.
Bitmap Cut(const Bitmap& frame, const Rect& area) {
    const int left = std::clamp(static_cast<int>(std::round(area.min.x)), 0, frame.width);
    const int right = std::clamp(static_cast<int>(std::round(area.max.x)), left, frame.width);
    // Bitmap rows count from the top: in a frame 100 high, an area from y 20 to 50 becomes rows 50
    // to 80. The far edge is clamped from the near one, so an area off the screen gives an empty
    // bitmap, not a negative size.
    const int top = std::clamp(frame.height - static_cast<int>(std::round(area.max.y)), 0, frame.height);
    const int bottom = std::clamp(frame.height - static_cast<int>(std::round(area.min.y)), top, frame.height);
    Bitmap cut(right - left, bottom - top);
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) {
            cut.At(x, y) = frame.At(left + x, top + y);
        }
    }
    return cut;
}

}  // namespace

void InterfacePainter::Collect(std::optional<Color> emptyWorld) {
    // A scene shows from the frame after the one that made it, which its making fills.
    const auto shown = [](const Object& object) { return !World::I->IsInNewScene(object); };
    const std::span<const PlacedGraphic> graphics = Interface::I->VisibleGraphics();
    const auto held = std::ranges::find_if(graphics, &PlacedGraphic::holdsBehind);
    behind.Begin(Interface::ScreenSize());
    if (held != graphics.end()) {
        CollectInto(behind, {graphics.begin(), held}, shown);
    }
    behind.End();
    // Nothing holds where the 3D world shows: it would stop moving.
    isHolding = held != graphics.end() && !behind.Vertices().empty() && (behind.CoversScreen() || emptyWorld);
    // Frames that went undrawn, as the driver's do between its pictures, may have seen the hold end and another begin.
    const std::uint64_t frame = Interface::I->FramesBegun();
    // If the last collection was in frame 7, then 8 follows on, but 9 does not, and the still
    // picture is drawn afresh.
    const bool followsOn = frame <= std::exchange(collectedFrame, frame) + 1;
    isStillDrawn = isStillDrawn && isHolding && followsOn;
    stillBackground = emptyWorld.value_or(CLEAR);
    // CacheOf marks the ones this frame uses, and Paint drops the rest with their pictures.
    for (const auto& cache : caches) {
        cache->isSeen = false;
    }
    list.Begin(Interface::ScreenSize());
    pictures.clear();
    if (isHolding) {
        list.AddPicture({Vec2(0), Interface::ScreenSize()}, 0, true);
        // The index given to AddPicture is a place in this vector, so the two must stay in step.
        pictures.push_back(&still.Picture());
    }
    CollectInto(list, isHolding ? std::span(held, graphics.end()) : graphics, shown, true);
    list.End();
    for (const PlacedGraphic& placed : Interface::I->AnticipatedGraphics()) {
        BuildMesh(placed, mesh);
        for (const FlatMesh::Layer& layer : mesh) {
            DrawList::Anticipate(layer, placed.pose);
        }
    }
}

void InterfacePainter::Paint() {
    std::erase_if(caches, [](const auto& cache) { return !cache->isSeen; });
    for (const auto& cache : caches) {
        if (!cache->list.Batches().empty()) {
            Refresh(*cache);
        }
    }
    if (!isHolding) {
        still = {};
    } else {
        const glm::ivec2 size = glm::round(list.ScreenSize());
        // The still picture is drawn as a hold begins, and again if the screen changes size;
        // otherwise the one from earlier frames serves.
        if (!isStillDrawn || !still.Fits(size)) {
            if (!still.Fits(size)) {
                still = PictureFrame(size);
            }
            still.BindCleared(stillBackground);
            painter.Paint(behind);
            PictureFrame::BindWindow();
            isStillDrawn = true;
        }
    }
    painter.Paint(list, pictures);
    FlatPainter::EndFrame();
}

Bitmap InterfacePainter::Photograph(const Object& root, Color background) {
    // This goes without caches, so the list refers to no pictures and is painted without them.
    CollectWhere([&root](const Object& object) { return object.IsWithin(root); });
    const glm::ivec2 size = glm::round(Interface::ScreenSize());
    if (!photoFrame.Fits(size)) {
        photoFrame = FrameTarget(size);
    }
    photoFrame.BindCleared(background);
    painter.Paint(list);
    const Bitmap frame = photoFrame.Read();
    // Empties the list, so the photographed graphics are not taken for the frame's.
    list.Begin(Interface::ScreenSize());
    return Cut(frame, ScreenBounds(root));
}

void InterfacePainter::CollectWhere(const Wanted& wanted) {
    list.Begin(Interface::ScreenSize());
    CollectInto(list, Interface::I->VisibleGraphics(), wanted);
    list.End();
}

void InterfacePainter::CollectInto(DrawList& into, std::span<const PlacedGraphic> graphics, const Wanted& wanted,
                                   bool withCaches) {
    for (auto placed = graphics.begin(); placed != graphics.end();) {
        if (!withCaches || !placed->cache) {
            Add(into, *placed++, wanted);
            continue;
        }
        const CanvasGroup* group = placed->cache;
        // Neighbours in the same group go into one picture, which takes their place in the drawing
        // order.
        const auto end =
            std::find_if(placed, graphics.end(), [group](const auto& next) { return next.cache != group; });
        Cache& cache = CacheOf(group);
        cache.list.Begin(Interface::ScreenSize());
        for (; placed != end; ++placed) {
            Add(cache.list, *placed, wanted);
        }
        cache.list.End();
        // An empty group adds no picture, but its cache counts as seen and survives.
        if (cache.list.Batches().empty()) {
            continue;
        }
        // Starts inside out, so that the first batch sets all four sides.
        Rect bounds{cache.list.ScreenSize(), Vec2(0)};
        for (const DrawList::Batch& batch : cache.list.Batches()) {
            bounds = {glm::min(bounds.min, batch.bounds.min), glm::max(bounds.max, batch.bounds.max)};
        }
        bounds = bounds.Intersection({Vec2(0), cache.list.ScreenSize()});
        const glm::ivec2 low(glm::floor(bounds.min));
        // A software renderer builds its code anew for a picture whose side is a power of two.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(bounds.max)) - low, 1);
        // Bounds from 10.4 to 41.2 become pixels 10 to 42, a side of 32, which grows to 33.
        cache.area = {low, size.x + (std::has_single_bit(static_cast<unsigned>(size.x)) ? 1 : 0),
                      size.y + (std::has_single_bit(static_cast<unsigned>(size.y)) ? 1 : 0)};
        into.AddPicture({Vec2(low), Vec2(low) + Vec2(cache.area.z, cache.area.w)}, static_cast<int>(pictures.size()),
                        false, cache.list.CoveredRows());
        pictures.push_back(&cache.picture.Picture());
    }
}

void InterfacePainter::Add(DrawList& into, const PlacedGraphic& placed, const Wanted& wanted) {
    if (!wanted(placed.graphic->GetObject())) {
        return;
    }
    BuildMesh(placed, mesh);
    for (FlatMesh::Layer& layer : mesh) {
        SmoothIfTurned(placed.pose, layer);
        into.Add(layer, placed.pose, placed.alpha, placed.clip);
    }
}

InterfacePainter::Cache& InterfacePainter::CacheOf(const CanvasGroup* group) {
    auto found = std::ranges::find(caches, group, [](const auto& cache) { return cache->group; });
    if (found == caches.end()) {
        caches.push_back(std::make_unique<Cache>());
        caches.back()->group = group;
        // The push_back may have moved the vector's storage, which leaves the old iterator
        // invalid.
        found = caches.end() - 1;
    }
    (*found)->isSeen = true;
    return **found;
}

void InterfacePainter::Refresh(Cache& cache) {
    const auto sameBatches = [&cache] {
        return std::ranges::equal(cache.list.Batches(), cache.drawnBatches, [](const auto& a, const auto& b) {
            return a.state == b.state && a.first == b.first && a.count == b.count;
        });
    };
    // The texture behind an equal state may have changed, so the textures are compared as well as
    // the batches.
    std::vector<const Texture*> textures;
    for (const DrawList::Batch& batch : cache.list.Batches()) {
        textures.push_back(FlatPainter::PictureOf(batch.state));
    }
    const glm::ivec2 size(cache.area.z, cache.area.w);
    // Vertices are in screen pixels, so a group that moves is drawn again too. Comparing them is
    // the longest test and comes last.
    if (cache.picture.Fits(size) && textures == cache.drawnTextures && sameBatches() &&
        cache.list.Vertices() == cache.drawnVertices) {
        return;
    }
    if (!cache.picture.Fits(size)) {
        cache.picture = PictureFrame(size);
    }
    cache.picture.BindCleared(CLEAR);
    // The list is in screen pixels, so the area's low corner goes along to place it in the smaller
    // picture.
    painter.Paint(cache.list, {}, glm::ivec2(cache.area));
    PictureFrame::BindWindow();
    cache.drawnVertices = cache.list.Vertices();
    cache.drawnBatches = cache.list.Batches();
    cache.drawnTextures = std::move(textures);
}

}  // namespace vantorel
