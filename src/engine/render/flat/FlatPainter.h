#pragma once

#include <bitset>
#include <map>

#include "engine/render/flat/DrawList.h"
#include "engine/render/gl/PictureFrame.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/TriangleBuffer.h"

namespace vantorel {

/// Draws DrawLists over the bound frame. It needs GL only once it paints.
class FlatPainter {
public:
    /// Leaves blending, depth testing, culling and the scissor off. `pictures` are those that the list adds apart
    /// (DrawList::AddPicture). The list's point `origin` comes to the bound frame's bottom left corner.
    void Paint(const DrawList& list, std::span<const Texture* const> pictures = {}, glm::ivec2 origin = glm::ivec2(0));

    /// What a batch draws from, or null for plain colour; loaded, or a stand-in, as the atlas gives it.
    static const Texture* PictureOf(const DrawList::State& state, std::span<const Texture* const> pictures = {});

    /// After a frame's painting: decodes the pictures that are wanted soon, and lets go of those long unused.
    static void EndFrame();

    /// Builds the next of the shaders that the menus use, and has the driver build its code for them, drawing where
    /// nothing shows, first into the window and then into a picture; the letters' wait for the font, whose upload takes
    /// a call of its own. A software renderer takes some 10 ms for a shader and 5 for the font, which the first frame
    /// to draw with them then spares. False when it had nothing to do.
    bool WarmUp(Vec2 screenSize);

    /// A driver builds a shader's code anew for each blending that it draws with.
    struct Kind {
        Shading shading = Shading::Plain;
        bool isOpaque = false;
    };

private:
    static std::size_t KindOf(Kind kind);

    /// Into the frame that is bound.
    void WarmUp(Kind kind, Vec2 screenSize);

    void MakeBuffer();
    void Upload(const DrawList& list);
    void UseShader(Shading shading, Vec2 screenSize);

    std::map<Shading, Shader> shaders;
    TriangleBuffer buffer;

    /// By KindOf.
    std::bitset<2 * (static_cast<std::size_t>(Shading::Letters) + 1)> drawnWith;
    std::bitset<2 * (static_cast<std::size_t>(Shading::Letters) + 1)> warmInPicture;
    PictureFrame warmUpPicture;
    bool isFontUploaded = false;

    /// 0, 1, 2 and so on.
    std::vector<std::uint32_t> indices;
};

}  // namespace vantorel
