/*
 * Makes a triangle mesh solid by keeping it in a Bullet search tree. SetTriangles builds the tree
 * in the mesh's own space, and queries carry their points into that space through the pose and
 * bring the results back to world space. Without a tree the mesh has no faces, and rays miss it.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/scene/ComponentType.h"

namespace vantorel {

REGISTER_COMPONENT(MeshCollider);

namespace {

constexpr float SMALLEST_AREA = 1e-7f;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

class FaceGatherer final : public btTriangleCallback {
public:
    FaceGatherer(const Pose& pose, std::vector<Face>& faces) : pose(pose), faces(faces) {}

    // Bullet hands over corners in mesh space; they are placed in the world before the Face works
    // out its normal.
    void processTriangle(btVector3* corners, int, int) override {
        faces.emplace_back(Place(corners[0]), Place(corners[1]), Place(corners[2]));
    }

private:
    Vec3 Place(const btVector3& corner) const { return pose.Apply(FromBullet(corner)); }

    const Pose& pose;
    std::vector<Face>& faces;
};

class NearestHit final : public btTriangleRaycastCallback {
public:
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    // Bullet takes the returned share as the new limit and reports only nearer hits after it, so
    // the last normal stored belongs to the nearest hit.
    btScalar reportHit(const btVector3& hitNormal, btScalar share, int, int) override {
        normal = FromBullet(hitNormal);
        return share;
    }

    std::optional<Vec3> normal;
};

}  // namespace

// The shape points into `triangles`, so they must stay at one address and outlive it. Members are
// destroyed in reverse order, which takes the shape down first.
struct MeshCollider::Tree {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

void MeshCollider::SetTriangles(std::span<const Vec3> corners) {
    tree = std::make_shared<Tree>();
    localBounds = {};
    // One or two corners left over at the end are ignored.
    for (; corners.size() >= 3; corners = corners.subspan(3)) {
        // Face normalizes this same cross product, which has no usable direction when the triangle
        // is degenerate.
        if (glm::length(glm::cross(corners[1] - corners[0], corners[2] - corners[0])) / 2 < SMALLEST_AREA) {
            continue;
        }
        tree->triangles.addTriangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
        for (const Vec3& corner : corners.first(3)) {
            localBounds.Add(corner);
        }
    }
    if (tree->triangles.getNumTriangles() == 0) {
        tree.reset();
    } else {
        constexpr bool QUANTISED = true;
        // Built only after the last triangle is in, because the constructor builds its search tree
        // from them.
        tree->shape.emplace(&tree->triangles, QUANTISED);
    }
    Refresh();
}

Nearest MeshCollider::NearestTo(Vec3 point) const {
    // Overlaps only ask about points close by, so the search may stop short.
    constexpr float REACH = 4;
    std::vector<Face> faces;
    GatherFaces(point, REACH, faces);
    // Also the answer when no face is closer than REACH.
    Nearest nearest{REACH, UP};
    for (const Face& face : faces) {
        nearest = std::ranges::min(nearest, face.NearestTo(point), {}, &Nearest::distance);
    }
    return nearest;
}

std::optional<Crossing> MeshCollider::Cross(Vec3 origin, Vec3 direction, float length) const {
    if (!tree) {
        return std::nullopt;
    }
    auto& shape = tree->shape;
    if (!shape) {
        return std::nullopt;
    }
    const btVector3 from = ToBullet(pose.Unapply(origin));
    const btVector3 to = ToBullet(pose.Unapply(origin + direction * length));
    NearestHit hit(from, to);
    shape->performRaycast(&hit, from, to);
    if (!hit.normal) {
        return std::nullopt;
    }
    // The share along the ray is the same in both spaces, so 0.25 of a length of 10 is 2.5. A
    // normal is divided by the scale to stay perpendicular: with scale (2, 1, 1), (1, 1, 0)
    // becomes (0.5, 1, 0) before turning.
    return Crossing{hit.m_hitFraction * length, glm::normalize(pose.rotation * pose.Unscale(*hit.normal))};
}

bool MeshCollider::GatherFaces(Vec3 center, float reach, std::vector<Face>& faces) const {
    if (!tree) {
        return true;
    }
    if (auto& shape = tree->shape) {
        const Vec3 localCenter = pose.Unapply(center);
        // A reach of 4 at scale 2 is 2 in mesh space. A mirrored axis would give a negative reach
        // and swap the ends of the box, hence glm::abs.
        const Vec3 localReach = glm::abs(pose.Unscale(Vec3(reach)));
        FaceGatherer gatherer(pose, faces);
        // The search compares boxes, so it can also add faces that lie somewhat beyond `reach`.
        shape->processAllTriangles(&gatherer, ToBullet(localCenter - localReach), ToBullet(localCenter + localReach));
    }
    return true;
}

}  // namespace vantorel
