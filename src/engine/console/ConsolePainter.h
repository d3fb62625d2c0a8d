#pragma once

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/TriangleBuffer.h"

struct ImDrawData;
struct ImDrawList;

namespace vantorel {

/// Draws the triangles that Dear ImGui makes.
class ConsolePainter {
public:
    void Paint(const ImDrawData& frame);

private:
    void Prepare();
    void Paint(const ImDrawList& list, float screenHeight);

    Shader shader;
    Texture font;
    TriangleBuffer triangles;
};

}  // namespace vantorel
