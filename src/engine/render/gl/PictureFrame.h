#pragma once

#include "engine/core/Color.h"
#include "engine/render/gl/Texture.h"

namespace vantorel {

/// A frame drawn into a picture, to be drawn from later. It has no depths.
class PictureFrame {
public:
    PictureFrame() = default;
    explicit PictureFrame(glm::ivec2 size);

    bool Fits(glm::ivec2 wanted) const { return frame.IsLive() && size == wanted; }

    /// Drawing goes here, over one colour, until BindWindow.
    void BindCleared(Color background) const;
    static void BindWindow();

    const Texture& Picture() const { return picture; }

private:
    glm::ivec2 size{0};
    Texture picture;
    GlName frame;
};

}  // namespace vantorel
