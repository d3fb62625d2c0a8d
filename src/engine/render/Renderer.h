#pragma once

#include "engine/render/effects/EffectBatch.h"
#include "engine/render/gl/FrameTarget.h"
#include "engine/render/world/StaticScenery.h"
#include "engine/render/world/SurfacePainter.h"

namespace vantorel {

class Camera;
class Effect;

struct GroundSpot {
    Vec3 position;
    Vec3 normal;
};

/// Draws the 3D world. Only Draw and Photograph need a Gpu and its context.
class Renderer final : public Service<Renderer> {
public:
    enum class Edges { SmoothUnlessSoftware, Smooth, Hard };

    Renderer() : Service(this) {}

    /// Fills the window's frame with what the newest camera sees, or with a plain colour when none is on.
    /// The lowest `hiddenRows` of pixels are left undrawn.
    void Draw(glm::ivec2 frameSize, int hiddenRows = 0);

    /// The colour that Draw fills the frame with while no camera is on, and so it shows nothing else.
    static std::optional<Color> EmptyWorld();

    /// Builds one more of the usual shaders, whether the frame shows the world or not.
    void WarmUp() { painter.WarmUp(); }

    /// Once every usual shader has been built.
    bool IsWarm() const { return painter.IsWarm(); }

    /// In place of Draw while something covers the whole window: does ahead what the first frame to show the world
    /// again would, a share a frame, so that frame does not do it all at once. The frame in which models come, busy
    /// with building them, is left alone; the next loads their pictures, the one after makes the meshes of the static
    /// scenery, and the next merges it.
    void Prepare();

    /// Frees what it keeps for models that have gone, as a course's have once it unloads: the menu that follows covers
    /// the screen and never has the world drawn again until the next course. Call it once a frame.
    void ReleaseGone() { scenery.ReleaseGone(); }

    /// What a camera sees, with smooth edges. The camera need not be on.
    Bitmap Photograph(const Camera& camera, glm::ivec2 size);

    /// Of meshes, in the last frame.
    std::size_t TrianglesDrawn() const { return trianglesDrawn; }

    Edges edges = Edges::SmoothUnlessSoftware;

    /// The ground within `reach` straight below a point. Blob shadows need it.
    std::function<std::optional<GroundSpot>(Vec3 from, float reach)> findGround;

private:
    /// Loads the pictures of whatever is switched on, in sight or not, so that neither a turn of the camera nor the
    /// first shot waits for one: a course's are all loaded with its first frame.
    static void LoadAhead();
    void DrawWorld(const Camera& camera, glm::ivec2 size, int hiddenRows, SurfacePainter::Depths depths);
    std::vector<Surface> SurfacesInSight(const View& view, LayerMask layers);
    /// Those of the camera's layers, in the order they are drawn.
    static std::vector<const Effect*> EffectsIn(LayerMask layers);
    void DrawLayered(std::span<const Surface> surfaces, std::span<const Effect* const> effectsInOrder,
                     const View& view);

    /// What Prepare last saw, and has done since.
    std::size_t preparedModels = 0;
    const Model* preparedNewest = nullptr;
    enum class Prepared { Nothing, Pictures, Meshes } prepared = Prepared::Nothing;

    StaticScenery scenery;
    SurfacePainter painter;
    EffectBatch effects;
    FrameTarget smoothFrame;
    std::size_t trianglesDrawn = 0;
};

}  // namespace vantorel
