#include "engine/render/flat/FlatPainter.h"

#include <GLES3/gl3.h>

#include "engine/core/EnumNames.h"
#include "engine/render/flat/Atlas.h"
#include "engine/render/flat/Font.h"

namespace vantorel {
namespace {

/// The pages of a screen and of the match's panels fit in this; those of the screens left behind go first, and come
/// back from their files on a thread of their own.
constexpr std::size_t PAGE_BUDGET_BYTES = 20 << 20;

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void Apply(const DrawList::State& state, Vec2 screenSize) {
    if (state.shading == Shading::Letters) {
        Font::I->DistanceTexture().Bind();
    } else if (state.shading != Shading::Plain) {
        Atlas::I->TextureOf(state.page, state.level).Bind();
    }
    Switch(GL_BLEND, !state.isOpaque);
    Switch(GL_SCISSOR_TEST, state.clip.Size() != screenSize);
    const glm::ivec4 box(state.clip.min, state.clip.Size());
    glScissor(box.x, box.y, box.z, box.w);
}

}  // namespace

void FlatPainter::Paint(const DrawList& list) {
    const glm::ivec2 size = list.ScreenSize();
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Upload(list);
    for (const DrawList::Batch& batch : list.Batches()) {
        UseShader(batch.state.shading, list.ScreenSize());
        Apply(batch.state, list.ScreenSize());
        buffer.Draw(batch.first, batch.count);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    Atlas::I->WorkAhead();
    Atlas::I->ReleaseIdlePages(PAGE_BUDGET_BYTES);
}

void FlatPainter::Upload(const DrawList& list) {
    if (!buffer.IsLive()) {
        buffer = TriangleBuffer({Attribute::Vec2, Attribute::Vec2, Attribute::Vec2, Attribute::Pixel});
    }
    while (indices.size() < list.Vertices().size()) {
        indices.push_back(indices.size());
    }
    buffer.Upload(list.Vertices(), std::span(indices).first(list.Vertices().size()));
}

void FlatPainter::UseShader(Shading shading, Vec2 screenSize) {
    Shader& shader = shaders[shading];
    if (!shader.IsLive()) {
        shader = Shader("flat", {EnumName(shading)});
    }
    shader.Use();
    shader.Set("screenSize", screenSize);
}

}  // namespace vantorel
