/*
 * Draws the triangles of a finished Dear ImGui frame with one shader and the font's texture. The
 * first Paint makes the GL objects, so constructing a painter needs no context. Each list is
 * uploaded whole, then drawn command by command.
 */
#include "engine/console/ConsolePainter.h"

#include <GLES3/gl3.h>
#include <imgui.h>

namespace vantorel {

void ConsolePainter::Paint(const ImDrawData& frame) {
    if (!shader.IsLive()) {
        Prepare();
    }
    const Vec2 size(frame.DisplaySize.x, frame.DisplaySize.y);
    shader.Use();
    shader.Set("screenSize", size);
    font.Bind();

    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        Paint(*list, size.y);
    }
    // Left on, the last clip box would cut off later drawing. The other state set above stays as
    // it is.
    glDisable(GL_SCISSOR_TEST);
}

void ConsolePainter::Prepare() {
    unsigned char* bytes = nullptr;
    glm::ivec2 size;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&bytes, &size.x, &size.y);
    Bitmap glyphs(size.x, size.y);
    std::copy_n(reinterpret_cast<const Pixel*>(bytes), glyphs.pixels.size(), glyphs.pixels.begin());

    shader = Shader("console");
    font = Texture(glyphs);
    triangles = TriangleBuffer({Attribute::Vec2, Attribute::Vec2, Attribute::Pixel});
}

void ConsolePainter::Paint(const ImDrawList& list, float screenHeight) {
    triangles.Upload(std::vector(list.VtxBuffer.begin(), list.VtxBuffer.end()),
                     std::vector<std::uint32_t>(list.IdxBuffer.begin(), list.IdxBuffer.end()));
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        // Clip boxes hold left, top, right and bottom measured from the top, but glScissor counts
        // from the bottom: at a height of 900, a box from 100 to 300 starts at 600 and is 200
        // high.
        glScissor(clip.x, screenHeight - clip.w, clip.z - clip.x, clip.w - clip.y);
        triangles.Draw(command.IdxOffset, command.ElemCount);
    }
}

}  // namespace vantorel
