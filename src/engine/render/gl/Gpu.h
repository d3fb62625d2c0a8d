#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/render/gl/Bitmap.h"

namespace vantorel {

/// Stands for the GL context. It may exist before there is one, but must not outlive it. GL objects that outlive it
/// turn stale and are left to the context to free.
class Gpu final : public Service<Gpu>, public Tracked {
public:
    Gpu() : Service(this) {}

    /// Whether the processor fills the pixels.
    static bool IsSoftware();

    /// What has been drawn into the bound frame, made opaque.
    static Bitmap ReadFrame(glm::ivec2 size);

    /// Waits until all that was asked for is drawn.
    static void Finish();

    /// Lets a software renderer's threads fill what has been drawn so far, while this one goes on.
    static void HandOver();
};

/// Owns the name of one GL object.
class GlName {
public:
    using Deleter = void (*)(int count, const unsigned* names);
    using Generator = void (*)(int count, unsigned* names);

    GlName() = default;
    GlName(unsigned name, Deleter deleter);
    GlName(Generator generator, Deleter deleter);
    GlName(GlName&& other) noexcept { Swap(other); }
    GlName& operator=(GlName&& other) noexcept;
    ~GlName();

    bool IsLive() const { return !gpu.expired(); }
    operator unsigned() const { return name; }

private:
    void Swap(GlName& other);

    unsigned name = 0;
    Deleter deleter = nullptr;
    std::weak_ptr<const void> gpu;
};

}  // namespace vantorel
