#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/scene/FieldSource.h"

namespace vantorel {

/// What the bake knows of one sprite.
struct SpriteInfo {
    std::string name;
    int page = 0;

    /// In canvas units.
    Vec2 size{0};

    /// Left, top, right and bottom of a nine-slice; all zero for other sprites.
    Vec4 border{0};

    /// On its page: `min` belongs to the bottom left corner and `max` to the top right, so v falls from one to the
    /// other.
    Rect uv;
    bool isOpaque = false;

    /// Where the middle of a nine-slice lies on the page, least u and v first, when it and all that filtering reads
    /// round it are opaque; else empty.
    Rect opaqueMiddle;

    /// Holds no detail that the half size loses, as a glow or a shadow does.
    bool isSoft = false;
};

/// A picture of the Atlas, or none. Cheap to copy and to compare.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteInfo& info) : info(&info) {}

    /// None for an empty name. An unknown name logs an error and gives none.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return info != nullptr; }
    const SpriteInfo* operator->() const { return info; }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteInfo* info = nullptr;
};

/// By name. An empty text is no sprite.
void ReadField(Sprite& value, const FieldSource& source);

}  // namespace vantorel
