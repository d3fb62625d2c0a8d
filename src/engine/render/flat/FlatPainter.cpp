#include "engine/render/flat/FlatPainter.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/EnumNames.h"
#include "engine/render/flat/Atlas.h"
#include "engine/render/flat/Font.h"
#include "engine/render/gl/Texture.h"

namespace vantorel {
namespace {

/// The pages of a screen and of the match's panels fit in this; those of the screens left behind go first, and come
/// back from their files on a thread of their own.
constexpr std::size_t PAGE_BUDGET_BYTES = 20 << 20;

constexpr std::array<std::uint32_t, 3> WARM_UP_INDICES{0, 1, 2};

/// What the menus draw with, in the order that the launch first needs them; the opaque Plain comes with the first
/// frame.
constexpr FlatPainter::Kind USUAL_KINDS[] = {{Shading::Picture, false},    {Shading::Picture, true},
                                             {Shading::Letters, false},    {Shading::Plain, false},
                                             {Shading::Silhouette, false}, {Shading::Grey, false}};

/// What the menus behind a window draw with when it begins to fade in, and they are drawn into a picture
/// (`CanvasGroup::stillBehind`).
constexpr FlatPainter::Kind PICTURE_KINDS[] = {
    {Shading::Picture, false}, {Shading::Picture, true},     {Shading::Plain, true}, {Shading::Plain, false},
    {Shading::Letters, false}, {Shading::Silhouette, false}, {Shading::Grey, false}};

/// No power of two, as no level of an atlas page is one: a software renderer builds its code anew for a texture whose
/// sides are.
constexpr int SAMPLE_SIDE = 3;

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void Apply(const DrawList::State& state, Vec2 screenSize, std::span<const Texture* const> pictures, glm::ivec2 origin) {
    if (const Texture* picture = FlatPainter::PictureOf(state, pictures)) {
        picture->Bind();
    }
    Switch(GL_BLEND, !state.isOpaque);
    Switch(GL_SCISSOR_TEST, state.clip.Size() != screenSize);
    const glm::ivec4 box(glm::ivec2(state.clip.min) - origin, state.clip.Size());
    glScissor(box.x, box.y, box.z, box.w);
}

}  // namespace

void FlatPainter::Paint(const DrawList& list, std::span<const Texture* const> pictures, glm::ivec2 origin) {
    const glm::ivec2 size = list.ScreenSize();
    glViewport(-origin.x, -origin.y, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Upload(list);
    for (const DrawList::Batch& batch : list.Batches()) {
        UseShader(batch.state.shading, list.ScreenSize());
        Apply(batch.state, list.ScreenSize(), pictures, origin);
        drawnWith.set(KindOf({batch.state.shading, batch.state.isOpaque}));
        buffer.Draw(batch.first, batch.count);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

const Texture* FlatPainter::PictureOf(const DrawList::State& state, std::span<const Texture* const> pictures) {
    if (const int picture = DrawList::PictureOf(state); picture >= 0) {
        return pictures[picture];
    }
    if (state.shading == Shading::Letters) {
        return &Font::I->DistanceTexture();
    }
    return state.shading == Shading::Plain ? nullptr : &Atlas::I->TextureOf(state.page, state.level);
}

void FlatPainter::EndFrame() {
    Atlas::I->WorkAhead();
    Atlas::I->ReleaseIdlePages(PAGE_BUDGET_BYTES);
}

bool FlatPainter::WarmUp(Vec2 screenSize) {
    const bool isFontReady = Font::I && Font::I->IsReady();
    const auto isDue = [isFontReady](Kind kind) { return kind.shading != Shading::Letters || isFontReady; };
    const auto next =
        std::ranges::find_if(USUAL_KINDS, [&](Kind kind) { return !drawnWith.test(KindOf(kind)) && isDue(kind); });
    if (next != std::end(USUAL_KINDS)) {
        // The font's upload and the driver's building take a call each.
        if (next->shading == Shading::Letters && !std::exchange(isFontUploaded, true)) {
            Font::I->DistanceTexture();
        } else {
            WarmUp(*next, screenSize);
            drawnWith.set(KindOf(*next));
        }
        return true;
    }
    // Its code differs with the frame's format, which a picture's is not the window's.
    const auto nextInPicture = std::ranges::find_if(
        PICTURE_KINDS, [&](Kind kind) { return !warmInPicture.test(KindOf(kind)) && isDue(kind); });
    if (nextInPicture == std::end(PICTURE_KINDS)) {
        warmUpPicture = {};
        return false;
    }
    if (!warmUpPicture.Fits(glm::ivec2(SAMPLE_SIDE))) {
        warmUpPicture = PictureFrame(glm::ivec2(SAMPLE_SIDE));
    }
    warmUpPicture.BindCleared(CLEAR);
    WarmUp(*nextInPicture, Vec2(SAMPLE_SIDE));
    PictureFrame::BindWindow();
    warmInPicture.set(KindOf(*nextInPicture));
    return true;
}

void FlatPainter::WarmUp(Kind kind, Vec2 screenSize) {
    Texture blank;
    if (kind.shading == Shading::Letters) {
        Font::I->DistanceTexture().Bind();
    } else {
        blank = Texture(Bitmap(SAMPLE_SIDE, SAMPLE_SIDE));
        blank.Bind();
    }
    // A driver finishes a shader only when it draws with it, and for the state and the picture that it finds then.
    const DrawList::Vertex outside{.position = Vec2(-1)};
    MakeBuffer();
    buffer.Upload(std::vector(3, outside), std::span(WARM_UP_INDICES));
    glViewport(0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Switch(GL_BLEND, !kind.isOpaque);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    UseShader(kind.shading, screenSize);
    buffer.Draw();
    glDisable(GL_BLEND);
}

std::size_t FlatPainter::KindOf(Kind kind) {
    return static_cast<std::size_t>(kind.shading) * 2 + (kind.isOpaque ? 1 : 0);
}

void FlatPainter::MakeBuffer() {
    if (!buffer.IsLive()) {
        buffer = TriangleBuffer({Attribute::Vec2, Attribute::Vec2, Attribute::Vec2, Attribute::Pixel});
    }
}

void FlatPainter::Upload(const DrawList& list) {
    MakeBuffer();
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
