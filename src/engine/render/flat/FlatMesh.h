#pragma once

#include <deque>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/flat/Sprite.h"

namespace vantorel {

struct FlatVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// Three vertices a triangle. A quad is six: bottom left, top left, top right, top right, bottom right, bottom left.
using Triangles = std::vector<FlatVertex>;

void AddQuad(Triangles& triangles, const Rect& rect, const Rect& uv, const Color& color);

/// Cuts each quad into equal ones whose sides are at most `longestSide`, column by column.
void SubdivideQuads(Triangles& triangles, float longestSide);

/// Keeps what lies on the side of a line through `point` that `normal` points to.
void KeepSide(Triangles& triangles, Vec2 point, Vec2 normal);

/// Adds a rim that fades out over `width` to every edge that lies on the triangles' bounds.
void FeatherEdges(Triangles& triangles, Vec2 width);

enum class Shading {
    /// The vertices' colour alone.
    Plain,
    Picture,
    Grey,

    /// The vertices' colour in the shape of the sprite.
    Silhouette,

    /// The Font's glyphs.
    Letters
};

/// How triangles are filled.
struct Brush {
    /// The sprite's picture, or plain colour when there is none.
    static Brush Of(Sprite sprite, float scale = 1) {
        return {sprite ? Shading::Picture : Shading::Plain, sprite, scale};
    }

    Shading shading = Shading::Plain;
    Sprite sprite;

    /// How many times its natural size a sprite is shown; for letters, the font size.
    float scale = 1;

    /// How far letters swell on every side, in ems.
    float swell = 0;
    bool additive = false;
};

/// The geometry of one graphic in its own space, back to front. It keeps its memory when cleared.
class FlatMesh {
public:
    struct Layer {
        Brush brush;
        Triangles triangles;
    };

    /// The new layer's triangles. Earlier layers stay where they are in memory.
    Triangles& AddLayer(const Brush& brush);
    void Clear() { count = 0; }

    auto begin() { return layers.begin(); }
    auto end() { return layers.begin() + count; }
    int LayerCount() const { return count; }
    Layer& operator[](int index) { return layers[index]; }

private:
    std::deque<Layer> layers;
    int count = 0;
};

}  // namespace vantorel
