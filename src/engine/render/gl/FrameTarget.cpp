/*
 * Collects drawing in a multisampled frame with depth, then resolves it into a single-sampled one
 * that can be shown or read back. Showing and reading both go through Resolve first, and both
 * leave the window's frame bound, so Bind or BindCleared must come before further drawing here.
 */
#include "engine/render/gl/FrameTarget.h"

#include <GLES3/gl3.h>

namespace vantorel {
namespace {

constexpr int SAMPLES = 4;
constexpr GLuint WINDOW = 0;

}  // namespace

FrameTarget::FrameTarget(glm::ivec2 size)
    : size(size), sampled(glGenFramebuffers, glDeleteFramebuffers), resolved(glGenFramebuffers, glDeleteFramebuffers) {
    // Attach works on whichever frame is bound, so each is bound before its buffers are added.
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, SAMPLES);
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, SAMPLES);
    glBindFramebuffer(GL_FRAMEBUFFER, WINDOW);
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
}

void FrameTarget::BindCleared(Color background) const {
    Bind();
    glViewport(0, 0, size.x, size.y);
    // Red 1 at alpha 0.5 clears to 0.5, 0, 0, with the alpha still 0.5.
    const Color premultiplied = background * background.a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameTarget::ShowInWindow() const {
    // Samples resolve only into their own format, which the window need not have.
    Resolve();
    CopyTo(WINDOW);
    glBindFramebuffer(GL_FRAMEBUFFER, WINDOW);
}

Bitmap FrameTarget::Read() const {
    Resolve();
    Bitmap picture = Gpu::ReadFrame(size);
    glBindFramebuffer(GL_FRAMEBUFFER, WINDOW);
    return picture;
}

void FrameTarget::Attach(unsigned attachment, unsigned format, int samples) {
    const GlName& buffer = storage.emplace_back(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void FrameTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    CopyTo(resolved);
    // The copy to the window and Gpu::ReadFrame both read from the frame bound here.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
}

void FrameTarget::CopyTo(unsigned frame) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    // Source and target rectangles are equal because GLES allows no scaling or shifting when
    // samples are resolved.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace vantorel
