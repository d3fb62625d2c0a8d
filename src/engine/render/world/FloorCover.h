#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Rect.h"

namespace vantorel {

/// An opaque slab, such as a course's floor, as square cells of the x-z plane. Its tops are drawn, and so are its walls
/// all round, which reach `depth` below them. What lies below it is hidden from an eye above it wherever every line of
/// sight down to it passes through the slab, which it then entered through a top or a wall.
class FloorCover {
public:
    using Triangle = std::array<Vec3, 3>;

    /// Heights; `lowest` above `highest` where there are none.
    struct Span {
        float lowest = 1;
        float highest = 0;

        bool IsEmpty() const { return lowest > highest; }
    };

    struct Cell {
        /// Of the tops within the cell.
        Span tops;

        /// The slab fills the whole cell, and its tops there are one sheet at about one height.
        bool isFull = false;

        /// No top lies over another, none rises steeply, and nothing is open: where the tops end, the walls begin.
        bool isWalled = false;
    };

    /// `tops` may share edges but not overlap; the slab is open from the top down through `openings`, which are not
    /// walled.
    static FloorCover Of(std::span<const Triangle> tops, std::span<const Triangle> openings, float depth);

    /// The heights of the tops over the cells that an area touches.
    Span Near(const Rect& area) const;

    /// Whether the slab hides from the eye a triangle that lies below `near`, the heights of the tops near it.
    bool Hides(const Triangle& triangle, Span near, Vec3 eye) const;

private:
    FloorCover(Vec2 corner, glm::ivec2 cellCount, std::vector<Cell> cells, float depth);

    /// The heights of the tops that lie in the way of the lines of sight to the triangle, if the slab hides it from
    /// the eye should they all lie within `assumed`.
    std::optional<Span> TopsMet(const Triangle& triangle, Span assumed, Vec3 eye) const;

    glm::ivec2 CellAt(Vec2 point) const;

    /// The cells that an area touches, those beyond the lattice as open ground, in turn until `visit` returns false.
    /// False too where there are too many.
    template <class Visit>
    bool VisitCells(const Rect& area, Visit visit) const;

    Vec2 corner{0};
    glm::ivec2 cellCount{0};

    /// Row by row along x.
    std::vector<Cell> cells;
    float depth = 0;
};

}  // namespace vantorel
