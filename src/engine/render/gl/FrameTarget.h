#pragma once

#include "engine/core/Color.h"
#include "engine/render/gl/Gpu.h"

namespace vantorel {

/// A frame apart from the window's, with depth and smooth edges.
class FrameTarget {
public:
    FrameTarget() = default;
    explicit FrameTarget(glm::ivec2 size);

    bool Fits(glm::ivec2 wanted) const { return sampled.IsLive() && size == wanted; }

    /// Drawing goes here until ShowInWindow or Read.
    void Bind() const;
    /// Binds it filled with one colour.
    void BindCleared(Color background) const;
    void ShowInWindow() const;
    Bitmap Read() const;

private:
    void Attach(unsigned attachment, unsigned format, int samples);
    void Resolve() const;
    void CopyTo(unsigned frame) const;

    glm::ivec2 size{0};
    GlName sampled;
    GlName resolved;
    std::vector<GlName> storage;
};

}  // namespace vantorel
