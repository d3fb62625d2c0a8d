/*
 * Draws the world in a fixed order: solid surfaces, sky, then layered surfaces interleaved with
 * effects. Draw chooses between the window and a smooth target, and DrawWorld does the work for
 * both and for Photograph. Prepare spreads the costly first steps over several calls while Draw
 * isn't used. Both refresh the same scenery, so what Prepare has done is there for the next Draw.
 */
#include "engine/render/Renderer.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/effects/Effect.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Object.h"

namespace vantorel {
namespace {

constexpr Color BACKDROP{0.08f, 0.19f, 0.36f};
constexpr int BACKGROUND_ORDER = 2;

// Only these may be sorted from near to far. Blended and on-top surfaces depend on what was drawn
// before them.
bool IsSolid(const Surface& surface) {
    return surface.material->blend == Blending::Opaque && !surface.material->onTop;
}

bool IsForeground(const Surface& surface) {
    return surface.material->order < BACKGROUND_ORDER;
}

/// Solids go from near to far, so that hidden pixels are never shaded. Floors hide nothing, and come after the rest.
auto SolidRank(const Surface& surface) {
    // Order counts first: order 0 at distance 50 comes before order 1 at distance 3. DrawWorld's
    // split into foreground and background relies on that.
    return std::tuple(surface.material->order, surface.groundLight != nullptr, surface.distance);
}

auto LayeredRank(const Surface& surface) {
    // The negated distance puts far before near: 10 and 4 become -10 and -4, so the surface at 10
    // is drawn first and the nearer one blends over it.
    return std::tuple(surface.material->onTop, surface.material->order, -surface.distance);
}

// Must keep the same fields in the same order as the start of LayeredRank, since DrawLayered
// compares the two.
auto EffectRank(const Effect* effect) {
    return std::pair(effect->onTop, effect->order);
}

}  // namespace

void Renderer::Draw(glm::ivec2 frameSize, int hiddenRows) {
    LoadAhead();
    const Camera* camera = Camera::Newest();
    if (!camera) {
        trianglesDrawn = 0;
        SurfacePainter::Clear(frameSize, BACKDROP);
    } else if (edges == Edges::Smooth || (edges == Edges::SmoothUnlessSoftware && !Gpu::IsSoftware())) {
        if (!smoothFrame.Fits(frameSize)) {
            smoothFrame = FrameTarget(frameSize);
        }
        smoothFrame.Bind();
        DrawWorld(*camera, frameSize, hiddenRows, SurfacePainter::Depths::Cleared);
        smoothFrame.ShowInWindow();
    } else {
        DrawWorld(*camera, frameSize, hiddenRows,
                  Gpu::IsSoftware() ? SurfacePainter::Depths::Kept : SurfacePainter::Depths::Cleared);
    }
}

std::optional<Color> Renderer::EmptyWorld() {
    // Has to test the same condition as Draw does before it clears to the backdrop.
    return Camera::Newest() ? std::nullopt : std::optional(BACKDROP);
}

void Renderer::Prepare() {
    // The count alone would miss one model going as another comes, which leaves the count equal
    // but changes the newest. A model that only goes changes the count and also starts the steps
    // again.
    const bool modelsCame = Model::All().size() != preparedModels || Model::Newest() != preparedNewest;
    preparedModels = Model::All().size();
    preparedNewest = Model::Newest();
    if (modelsCame) {
        prepared = Prepared::Nothing;
    } else if (prepared == Prepared::Nothing) {
        LoadAhead();
        prepared = Prepared::Pictures;
    } else if (prepared == Prepared::Pictures) {
        // Some are made in code, such as an island's, and cost as much as the merging.
        for (Model* model : Model::All()) {
            if (model->IsMerged()) {
                // Called for the building of the mesh; the result isn't needed here.
                model->GetMesh();
            }
        }
        prepared = Prepared::Meshes;
    } else {
        // Takes the same light and floor cover as DrawWorld passes.
        scenery.Refresh(Environment::Current().light, Environment::Current().floorCover);
    }
}

Bitmap Renderer::Photograph(const Camera& camera, glm::ivec2 size) {
    const FrameTarget target(size);
    target.Bind();
    DrawWorld(camera, size, 0, SurfacePainter::Depths::Cleared);
    return target.Read();
}

void Renderer::LoadAhead() {
    for (const Model* model : Model::All()) {
        if (const SurfaceTexture& texture = model->material.texture) {
            texture.Get();
        }
    }
    for (const Effect* effect : Effect::All()) {
        effect->LoadAhead();
    }
}

void Renderer::DrawWorld(const Camera& camera, glm::ivec2 size, int hiddenRows, SurfacePainter::Depths depths) {
    const Environment& environment = Environment::Current();
    const View view = camera.ViewOn(size, environment.fogEnd);
    // Comes before SurfacesInSight, which collects the merged surfaces from the scenery.
    scenery.Refresh(environment.light, environment.floorCover);

    std::vector<Surface> surfaces = SurfacesInSight(view, camera.layers);
    // Both groups are views into `surfaces`, so nothing may be added to or removed from it until
    // they are drawn.
    const auto layered = std::ranges::stable_partition(surfaces, IsSolid);
    const std::span solids(surfaces.begin(), layered.begin());
    std::ranges::stable_sort(solids, {}, SolidRank);
    std::ranges::stable_sort(layered, {}, LayeredRank);
    const std::vector<const Effect*> effectsInOrder = EffectsIn(camera.layers);
    painter.Begin(view, environment, size, hiddenRows, depths);
    for (const Effect* effect : effectsInOrder) {
        // Only the first veil in drawing order is set, before any surface is drawn. DrawLayered
        // clears it on reaching that effect, so whatever ranks later is drawn without it.
        if (const std::optional<Color> veil = effect->Veil()) {
            painter.Veil(*veil);
            break;
        }
    }
    const auto draw = [this](const Surface& surface) { painter.Draw(surface); };
    // A binary search, valid only because the solids are already sorted by order.
    const auto background = std::ranges::partition_point(solids, IsForeground);
    std::for_each(solids.begin(), background, draw);
    Gpu::HandOver();
    std::for_each(background, solids.end(), draw);
    // Must precede the layered surfaces, which blend with what is already behind them.
    painter.DrawSky();
    Gpu::HandOver();
    DrawLayered(layered, effectsInOrder, view);
    painter.End();

    // Counts surfaces only, not effects, and a photograph overwrites the count too.
    trianglesDrawn = 0;
    for (const Surface& surface : surfaces) {
        trianglesDrawn += surface.triangles->TriangleCount();
    }
}

std::vector<Surface> Renderer::SurfacesInSight(const View& view, LayerMask layers) {
    std::vector<Surface> surfaces;
    scenery.Collect(view, layers, surfaces);
    for (Model* model : Model::All()) {
        // Merged models already came from the scenery, and would be drawn twice if they weren't
        // skipped.
        if (model->IsMerged() || !layers.Contains(model->GetObject().layer) || !model->GetMesh()) {
            continue;
        }
        const Mesh* mesh = model->GetMesh().get();
        const Pose pose = model->GetObject().DrawnPose();
        const Bounds bounds = mesh->GetBounds().Transformed(pose);
        if (view.Sees(bounds)) {
            const float distance = glm::distance(bounds.Center(), view.eye.position);
            // The entry points at the mesh's buffer and the model's material, so the list has to
            // be used before either goes away.
            surfaces.push_back({&mesh->Buffer(), &model->material, distance, pose.Matrix()});
        }
    }
    return surfaces;
}

std::vector<const Effect*> Renderer::EffectsIn(LayerMask layers) {
    std::vector<const Effect*> inLayers;
    for (const Effect* effect : Effect::All()) {
        if (layers.Contains(effect->GetObject().layer)) {
            inLayers.push_back(effect);
        }
    }
    std::ranges::stable_sort(inLayers, {}, EffectRank);
    return inLayers;
}

void Renderer::DrawLayered(std::span<const Surface> surfaces, std::span<const Effect* const> effectsInOrder,
                           const View& view) {
    // Shared by all calls of the lambda and only moves forward, so each effect is handled once.
    auto next = effectsInOrder.begin();
    const auto drawEffectsUpTo = [&](auto end) {
        for (; next < end; ++next) {
            if ((*next)->Veil()) {
                // What comes after it lies in front of it.
                effects.Flush(painter);
                painter.Veil(CLEAR);
            } else {
                (*next)->Emit(effects, view);
            }
        }
        // Empties the batch before the caller draws its next surface, or these effects would land
        // on top of it.
        effects.Flush(painter);
    };
    for (const Surface& surface : surfaces) {
        const std::pair rank(surface.material->onTop, surface.material->order);
        // Finds the first effect that doesn't rank below the surface, so at equal rank the surface
        // goes first. With effects of orders 1 and 3, neither on top, a surface of order 3 is
        // drawn between them.
        drawEffectsUpTo(std::ranges::lower_bound(effectsInOrder, rank, {}, EffectRank));
        painter.Draw(surface);
    }
    drawEffectsUpTo(effectsInOrder.end());
}

}  // namespace vantorel
