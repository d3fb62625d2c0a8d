#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace vantorel {
namespace {

void UploadRgba(const Bitmap& bitmap, int level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

void UploadRed(const Bitmap& bitmap, int level) {
    std::vector<std::uint8_t> reds(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, reds.begin(), &Pixel::r);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, level, GL_R8, bitmap.width, bitmap.height, 0, GL_RED, GL_UNSIGNED_BYTE, reds.data());
}

// Filtered between texels, and clamped at the edges or repeated.
void SetSampling(bool repeats) {
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

}  // namespace

Texture::Texture(const Bitmap& bitmap, Sampling sampling) : name(glGenTextures, glDeleteTextures) {
    Bind();
    const auto upload = sampling.isRedOnly ? UploadRed : UploadRgba;
    upload(bitmap, 0);
    SetSampling(sampling.repeats);
    if (sampling.hasMipmaps) {
        // Made here rather than by the driver, which on a software renderer first builds a shader of its own for
        // that: some 100 ms in the frame of the first such picture. The chain ends where a side would reach 0.
        int level = 0;
        for (Bitmap smaller = bitmap.Halved(); smaller.width > 0 && smaller.height > 0; smaller = smaller.Halved()) {
            upload(smaller, ++level);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        Gpu::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    }
}

Texture::Texture(glm::ivec2 size) : name(glGenTextures, glDeleteTextures) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(false);
}

void Texture::Fill(const Bitmap& bitmap) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace vantorel
