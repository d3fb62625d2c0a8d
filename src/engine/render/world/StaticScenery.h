#pragma once

#include "engine/platform/BackgroundTask.h"
#include "engine/render/camera/View.h"
#include "engine/render/world/LightMap.h"
#include "engine/render/world/Model.h"
#include "engine/render/world/SceneryBatch.h"
#include "engine/render/world/Surface.h"
#include "engine/scene/Layer.h"

namespace vantorel {

/// The static models, lit once and merged into one batch for each look.
class StaticScenery {
public:
    /// Bakes anew if the static models, the light or the floor are not the same as last time. The batches are ready at
    /// once; the light map follows on a thread of its own, so that a frame behind a cover need not wait for it. The
    /// floor, which may be null, leaves out in each view the faces below it that it hides.
    void Refresh(const Daylight& light, const std::shared_ptr<const FloorCover>& floor);

    /// Waits for the light map if it is still being made: a frame that is seen has it.
    void Collect(const View& view, LayerMask layers, std::vector<Surface>& surfaces);

    /// Frees the batches, their buffers and the light map once a model that they were baked from has gone, as a
    /// course's have when its scene unloads: nothing would draw them again.
    void ReleaseGone();

private:
    /// What the triangles of a batch have in common.
    struct Finish {
        Material material;
        Layer layer;
        bool isFloor;

        bool operator==(const Finish&) const = default;
    };

    struct Batch {
        Finish finish;
        SceneryBatch triangles;
    };

    class Merger;

    void Bake();
    void TakeLightMap();

    std::vector<Ref<Model>> models;
    Daylight bakedLight;
    std::shared_ptr<const FloorCover> bakedFloor;
    Ref<Gpu> gpu;
    std::vector<Batch> batches;
    GroundLight groundLight;
    std::unique_ptr<BackgroundTask<std::optional<LightMap>>> shading;
};

}  // namespace vantorel
