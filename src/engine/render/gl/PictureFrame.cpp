/*
 * Draws straight into a texture, the only attachment of its framebuffer, so that the result can be
 * sampled later without a copy. Once drawn, the window has to be bound again.
 */
#include "engine/render/gl/PictureFrame.h"

#include <GLES3/gl3.h>

namespace vantorel {
namespace {

constexpr GLuint WINDOW = 0;

}  // namespace

PictureFrame::PictureFrame(glm::ivec2 size)
    : size(size), picture(size), frame(glGenFramebuffers, glDeleteFramebuffers) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Name(), 0);
    // Making a frame thus leaves later drawing aimed at the window.
    BindWindow();
}

void PictureFrame::BindCleared(Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, size.x, size.y);
    const Color premultiplied = background * background.a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void PictureFrame::BindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, WINDOW);
}

}  // namespace vantorel
