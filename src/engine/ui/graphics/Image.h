#pragma once

#include <optional>

#include "engine/render/flat/FlatMesh.h"
#include "engine/ui/Graphic.h"

namespace vantorel {

/// A sprite, or a plain rectangle when it has none. Given no size, it takes the sprite's own.
class Image final : public Graphic {
public:
    enum class Fit {
        /// A nine-slice keeps its corners.
        Stretch,

        /// In proportion and whole, centred.
        Contain,

        /// In proportion and cropped to the rectangle.
        Cover,
        Tile
    };

    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    void Describe(Fields& fields) override;
    void Emit(FlatMesh& mesh, const Rect& rect) override;

    /// Gives the object the sprite's own size.
    void SetNaturalSize();

    Sprite sprite;
    Fit fit = Fit::Stretch;

    /// Of a nine-slice's corners, of tiles and of the natural size.
    float spriteScale = 1;

    /// In canvas units; animate it to scroll a pattern.
    Vec2 tileOffset{0};

    /// The share that shows.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;

    /// Makes a gradient from `color` at the top. The opacity of `color` fades all of it.
    std::optional<Color> bottomColor;
    bool grey = false;
    bool additive = false;

private:
    void Create() override;

    // Each adds its quads and gives the scale at which they show the sprite.
    float AddShape(Triangles& triangles, const Rect& rect) const;
    float AddSlices(Triangles& triangles, const Rect& rect) const;
    float AddTiles(Triangles& triangles, const Rect& rect) const;
    float AddInProportion(Triangles& triangles, const Rect& rect) const;

    /// Adds the part of the sprite that falls within `window` when all of it lies on `whole`.
    void AddCropped(Triangles& triangles, const Rect& whole, const Rect& window) const;
    void ApplyGradient(Triangles& triangles, const Rect& rect) const;
    void ApplyFill(Triangles& triangles, const Rect& rect) const;
};

}  // namespace vantorel
