#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"

namespace vantorel {

class Model;

/// The faces of the course's fixed scenery as it is drawn, which is often taller than what the ball meets: a rail's
/// end post stands twice as high as its wall, and a pillar under a floor is not solid at all.
class DrawnFaces {
public:
    /// Takes the faces of these in place of those it had.
    void Set(const std::vector<Model*>& models);

    /// Whether the way from `from` to `to` passes through a face.
    bool Cross(Vec3 from, Vec3 to) const;

private:
    struct Triangle {
        Vec3 corner;
        Vec3 edge1;
        Vec3 edge2;
    };

    void Add(Model& model);

    /// Sorts the faces into cells of the ground, so that a way meets only those that stand near it.
    void Sort();

    /// The faces that stand over a cell, none for a cell beyond the reach.
    std::span<const std::uint32_t> CellAt(int x, int z) const;

    std::vector<Triangle> triangles;
    Bounds reach;

    /// The faces of every cell, row by row, and where each cell's begin: cell `c` holds `faces[starts[c]]` up to
    /// `faces[starts[c + 1]]`. One list for all the cells spares a course thousands of small ones at its start.
    std::vector<std::uint32_t> faces;
    std::vector<std::uint32_t> starts;
    int columns = 0;
    int rows = 0;
};

}  // namespace vantorel
