#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/world/LightMap.h"
#include "engine/render/world/Model.h"
#include "engine/render/world/SceneryChunk.h"
#include "engine/render/world/Surface.h"
#include "engine/scene/Layer.h"

namespace vantorel {

/// The static models, lit once and merged into chunks that are drawn or skipped whole.
class StaticScenery {
public:
    /// Bakes anew if the static models or the light are not the same as last time.
    void Refresh(const Daylight& light);

    void Collect(const View& view, LayerMask layers, std::vector<Surface>& surfaces);

private:
    /// What the triangles of a chunk have in common, apart from their neighbourhood.
    struct Finish {
        Material material;
        Layer layer;
        bool isFloor;

        bool operator==(const Finish&) const = default;
    };

    struct Chunk {
        Finish finish;
        SceneryChunk triangles;
    };

    class Merger;

    void Bake();

    std::vector<Ref<Model>> models;
    Daylight bakedLight;
    Ref<Gpu> gpu;
    std::vector<Chunk> chunks;
    GroundLight groundLight;
};

}  // namespace vantorel
