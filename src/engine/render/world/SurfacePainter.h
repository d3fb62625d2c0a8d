#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/world/Environment.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/Surface.h"

namespace vantorel {

/// Draws the world's triangles, each kind with the least shader that will do.
class SurfacePainter {
public:
    /// Clears the bound frame. The view and the environment must last until End.
    void Begin(const View& view, const Environment& environment, glm::ivec2 frameSize, int hiddenRows);

    void Draw(const Surface& surface);

    /// Lets a software renderer's threads fill what has been drawn so far, while more is being prepared.
    static void HandOver();

    /// Fills what is still uncovered.
    void DrawSky();

    /// Sets up for unlit, see-through triangles in the world's space; `texture` may be null.
    void PrepareEffect(const Texture* texture, Blending blend, bool onTop);

    /// Leaves GL without depth test, culling, blending or scissors.
    void End();

    /// Builds one more of the usual shaders, which would otherwise hold up the first frame that needs it, and has the
    /// driver build its code, drawing where nothing shows.
    void WarmUp();
    bool IsWarm() const;

    /// In place of a frame, when there is nothing to see.
    static void Clear(glm::ivec2 frameSize, Color color);

private:
    struct Variant {
        Shader shader;
        bool knowsFrame = false;
    };

    const Shader& Use(unsigned features);
    void SetFrameUniforms(const Shader& shader) const;

    const View* view = nullptr;
    const Environment* environment = nullptr;
    std::map<unsigned, Variant> variants;
    const Variant* inUse = nullptr;
    std::size_t warmedUp = 0;
    Shader skyShader;
    SkyLook skyLook;
    std::vector<SharedMesh> skyPieces;
};

}  // namespace vantorel
