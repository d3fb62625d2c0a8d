#pragma once

#include <memory>
#include <span>

#include "engine/physics/Collider.h"

namespace vantorel {

/// A surface of triangles that code generates. It has no inside: as a trigger it notices only what touches a face.
class MeshCollider final : public Collider {
public:
    /// Three corners a triangle, in the object's space. Triangles without area are left out.
    void SetTriangles(std::span<const Vec3> corners);

    Nearest NearestTo(Vec3 point) const override;
    std::optional<Crossing> Cross(Vec3 origin, Vec3 direction, float length) const override;
    bool GatherFaces(Vec3 center, float reach, std::vector<Face>& faces) const override;

private:
    struct Tree;

    Bounds LocalBounds() const override { return localBounds; }

    std::shared_ptr<Tree> tree;
    Bounds localBounds;
};

}  // namespace vantorel
