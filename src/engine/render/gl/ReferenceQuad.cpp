/*
 * Draws one generated, repeating texture as a strip of four vertices. Blending and the scissor
 * test are turned off first, so that settings left by earlier drawing do not alter the work
 * measured.
 */
#include "engine/render/gl/ReferenceQuad.h"

#include <GLES3/gl3.h>

namespace vantorel {
namespace {

constexpr int TEXTURE_SIDE = 512;

Bitmap Pattern() {
    Bitmap pattern(TEXTURE_SIDE, TEXTURE_SIDE);
    for (int y = 0; y < TEXTURE_SIDE; ++y) {
        for (int x = 0; x < TEXTURE_SIDE; ++x) {
            // The casts keep the low byte, so the ramps restart at 256: x = 300 gives red 44.
            pattern.At(x, y) = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y), Pixel::FULL};
        }
    }
    return pattern;
}

}  // namespace

ReferenceQuad::ReferenceQuad() : texture(Pattern(), {.repeats = true}) {}

void ReferenceQuad::Draw(glm::ivec2 frameSize) const {
    glViewport(0, 0, frameSize.x, frameSize.y);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    shader.Use();
    texture.Bind();
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace vantorel
