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

private:
    void Upload(const DrawList& list);
    void UseShader(Shading shading, Vec2 screenSize);

    std::map<Shading, Shader> shaders;
    TriangleBuffer buffer;

    /// 0, 1, 2 and so on.
    std::vector<std::uint32_t> indices;
};

}  // namespace vantorel
