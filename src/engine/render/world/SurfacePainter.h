#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/world/Environment.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/SkyDome.h"
#include "engine/render/world/Surface.h"

namespace vantorel {

/// Draws the world's triangles, each kind with the least shader that will do.
class SurfacePainter {
public:
    /// How a frame's depths begin.
    enum class Depths {
        Cleared,

        /// As the last frame drawn with these left them, which saves a software renderer clearing colour and depth,
        /// a tenth of a match frame's work. Only for the window, whose depths nothing else draws, on such a renderer:
        /// a GPU clears for nothing, and may drop a buffer once it has been shown.
        Kept
    };

    /// Starts a frame in the bound buffer. The view and the environment must last until End.
    void Begin(const View& view, const Environment& environment, glm::ivec2 frameSize, int hiddenRows, Depths depths);

    void Draw(const Surface& surface);

    /// Fills what is still uncovered, the depths too.
    void DrawSky();

    /// Lays a plane of this colour over what is drawn from now on, its alpha saying how much it covers. Begin lifts it.
    void Veil(Color color);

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

    /// Each frame draws its depths into one half of the range, with the near end at 0 or at 1 by turns, so that
    /// whatever the frame before left lies behind all of the new one's. Every row that is drawn is filled to the
    /// sky, so nothing older is left in it. Rows under the interface are left alone, so the depths are cleared again
    /// when fewer rows are hidden than at any time since the last clear, or when the size or the context changes.
    struct KeptDepths {
        std::weak_ptr<const void> context;
        glm::ivec2 size{0};
        int mostHiddenRows = 0;
        bool nearAtOne = false;
    };

    void StartDepths(glm::ivec2 frameSize, int hiddenRows, Depths depths);
    const Shader& Use(unsigned features);
    void SetFrameUniforms(const Shader& shader) const;

    const View* view = nullptr;
    const Environment* environment = nullptr;
    Color veil = CLEAR;
    std::map<unsigned, Variant> variants;
    const Variant* inUse = nullptr;
    std::size_t warmedUp = 0;
    KeptDepths kept;
    Shader skyShader;
    SkyLook skyLook;
    SkyDome sky;
};

}  // namespace vantorel
