#pragma once

#include <map>

#include "engine/render/flat/DrawList.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TriangleBuffer.h"

namespace vantorel {

/// Draws DrawLists over the bound frame. It needs GL only once it paints.
class FlatPainter {
public:
    /// Leaves blending, depth testing, culling and the scissor off.
    void Paint(const DrawList& list);

    /// Once the font is ready, builds the shader of letters and has the driver build its code for them, drawing where
    /// nothing shows. A software renderer takes some 10 ms for that, and the upload of the font some 5, which the first
    /// frame with text then spares.
    void WarmUp(Vec2 screenSize);

private:
    void MakeBuffer();
    void Upload(const DrawList& list);
    void UseShader(Shading shading, Vec2 screenSize);

    std::map<Shading, Shader> shaders;
    TriangleBuffer buffer;

    bool isFontUploaded = false;

    /// 0, 1, 2 and so on.
    std::vector<std::uint32_t> indices;
};

}  // namespace vantorel
