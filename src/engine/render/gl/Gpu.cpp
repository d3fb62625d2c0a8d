/*
 * Wraps a few calls on the GL context and ties GL names to the Gpu's life. A GlName watches that
 * life through a weak pointer, and calls its deleter only while it lasts.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

namespace vantorel {

bool Gpu::IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

Bitmap Gpu::ReadFrame(glm::ivec2 size) {
    Bitmap frame(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // GL reads the bottom row first, while a Bitmap starts at the top.
    frame.FlipRows();
    for (Pixel& pixel : frame.pixels) {
        pixel.a = Pixel::FULL;
    }
    return frame;
}

void Gpu::Finish() {
    glFinish();
}

void Gpu::HandOver() {
    if (IsSoftware()) {
        glFlush();
    }
}

GlName::GlName(unsigned name, Deleter deleter) : name(name), deleter(deleter), gpu(Ref<Gpu>(Gpu::I)->Life()) {}

GlName::GlName(Generator generator, Deleter deleter) : GlName(0U, deleter) {
    generator(1, &name);
}

GlName& GlName::operator=(GlName&& other) noexcept {
    // The name held so far passes to `other`, whose destructor deletes it.
    Swap(other);
    return *this;
}

GlName::~GlName() {
    if (IsLive()) {
        deleter(1, &name);
    }
}

void GlName::Swap(GlName& other) {
    std::swap(name, other.name);
    std::swap(deleter, other.deleter);
    std::swap(gpu, other.gpu);
}

}  // namespace vantorel
