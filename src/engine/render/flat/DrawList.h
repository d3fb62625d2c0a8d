#pragma once

#include "engine/core/Pose.h"
#include "engine/render/flat/FlatMesh.h"
#include "engine/render/gl/Bitmap.h"

namespace vantorel {

/// One frame's 2D triangles in screen pixels, y up, in as few batches as their order allows. It needs no GL.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;

        /// For letters: the factor and the offset that turn a field's value into coverage.
        Vec2 edge;

        /// Premultiplied.
        Pixel color;

        bool operator==(const Vertex&) const = default;
    };

    struct State {
        Shading shading = Shading::Plain;
        int page = 0;
        int level = 0;
        bool isOpaque = false;

        /// In whole pixels.
        Rect clip;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::size_t first = 0;
        std::size_t count = 0;

        /// Holds all its triangles, and may be larger.
        Rect bounds;
    };

    /// Empties the list.
    void Begin(Vec2 screenSize);

    /// Leaves out what is clear or clipped away. An opaque layer over the whole screen removes all before it.
    void Add(const FlatMesh::Layer& layer, const Pose& pose, float alpha, const Rect& clip);

    /// A picture that the painter is given apart, as its `picture`th, over an upright area: one drawn from another
    /// list. Blended, it hides the lowest `hiddenRows` of the screen as that list does.
    void AddPicture(const Rect& area, int picture, bool isOpaque, int hiddenRows = 0);

    /// The page of a state that draws the painter's `picture`th picture rather than a page of the atlas; -1 if none.
    static int PictureOf(const State& state) { return state.page < 0 ? -1 - state.page : -1; }

    /// Removes what each opaque rectangle hides of the layers added before it: all of a triangle that it covers whole,
    /// and the hidden part of an upright quad.
    void End();

    /// Adds nothing, but anticipates the picture that the layer would draw there.
    static void Anticipate(const FlatMesh::Layer& layer, const Pose& pose);

    /// Whether nothing drawn before this list would show.
    bool CoversScreen() const { return coversScreen; }

    /// How many rows of pixels, from the bottom up, hide what was drawn before this list.
    int CoveredRows() const { return coveredRows; }

    Vec2 ScreenSize() const { return screen.max; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

    /// An opaque rectangle, which hides what lies under it of the vertices before `from`.
    struct Cover {
        Rect area;
        std::size_t from = 0;
    };

private:
    struct Extent {
        Rect bounds;
        std::uint8_t leastAlpha = Pixel::FULL;
    };

    Extent Append(const FlatMesh::Layer& layer, const Pose& pose, float alpha, const Rect& clip);
    bool IsRectangle(std::size_t first, const Rect& bounds) const;

    /// The part of the layer from `first` that is an opaque upright rectangle, if it has one.
    std::optional<Rect> OpaquePart(const Brush& brush, std::size_t first, const Extent& extent, bool isOpaque) const;

    void Join(const State& state, std::size_t first, const Rect& bounds);

    Rect screen;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    /// In the order they were added; End empties them.
    std::vector<Cover> covers;

    /// What End keeps of the vertices; kept for its memory.
    std::vector<Vertex> shown;
    bool coversScreen = false;
    int coveredRows = 0;
};

}  // namespace vantorel
