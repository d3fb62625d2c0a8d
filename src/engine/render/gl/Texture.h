#pragma once

#include "engine/render/gl/Gpu.h"

namespace vantorel {

/// How a texture is read.
struct Sampling {
    bool repeats = false;
    bool hasMipmaps = false;

    /// Keeps one channel, in a quarter of the memory.
    bool isRedOnly = false;
};

/// A picture on the GPU. The bitmap's top row lies at v = 0.
class Texture {
public:
    Texture() = default;
    explicit Texture(const Bitmap& bitmap, Sampling sampling = {});

    /// Of undefined pixels, to be drawn into; its bottom row lies at v = 0.
    explicit Texture(glm::ivec2 size);

    /// Lays a bitmap of its size over it, as the first constructor does, in the room it has: on a software renderer
    /// making the room is nine tenths of an upload.
    void Fill(const Bitmap& bitmap);

    /// False when empty, or made for an earlier Gpu.
    bool IsLive() const { return name.IsLive(); }
    void Bind(int unit = 0) const;

    /// The GL name, to attach it to a frame.
    unsigned Name() const { return name; }

private:
    GlName name;
};

}  // namespace vantorel
