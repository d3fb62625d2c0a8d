#pragma once

#include <string>

#include "engine/render/gl/Texture.h"

namespace vantorel {

struct FieldSource;

/// A repeating picture for a Material, or none. Copies share it, and it is loaded when first drawn.
class SurfaceTexture {
public:
    SurfaceTexture() = default;

    /// A picture painted in code; `paint` runs only if it is ever drawn.
    explicit SurfaceTexture(std::function<Bitmap()> paint);

    /// The content "textures/<name>.png". If that cannot be read, drawing logs an error and shows white.
    static SurfaceTexture Named(const std::string& name);

    const Texture& Get() const;

    /// The share of its height, from the top, between which anything of it shows, with room for its filtering on
    /// either side: a band of texels across a ribbon, say, so that the ribbon can leave out what would be clear.
    Vec2 RowsShown() const;

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const SurfaceTexture&) const = default;

private:
    struct Source {
        std::function<Bitmap()> paint;
        Texture texture;
        Vec2 rowsShown{0, 1};
    };

    std::shared_ptr<Source> source;
};

/// By name. An empty text is no texture.
void ReadField(SurfaceTexture& value, const FieldSource& source);

}  // namespace vantorel
