#pragma once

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

    using Cell = std::vector<std::uint32_t>;

    void Add(Model& model);

    /// Sorts the faces into cells of the ground, so that a way meets only those that stand near it.
    void Sort();
    const Cell* CellAt(int x, int z) const;

    std::vector<Triangle> triangles;
    Bounds reach;
    std::vector<Cell> cells;
    int columns = 0;
    int rows = 0;
};

}  // namespace vantorel
