/*
 * Answers how far a point is from each shape and which way leads out, with negative distances
 * inside. Spheres and capsules reduce to a core point with a radius, boxes and prisms to slabs
 * whose results are joined. All of it reads the collider's stored `pose`, which must be current
 * before a query.
 */
#include "engine/physics/Shapes.h"

#include <limits>

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(PrismCollider);

namespace {

/// For a solid that is the overlap of slabs which stand at right angles to each other.
Nearest NearestOfSlabs(std::initializer_list<Nearest> slabs) {
    // Outside, the overshoots add up to the offset from the nearest point: 3 beyond one slab and 4
    // beyond another make a distance of 5. Inside or right on a face there is no overshoot, and
    // the largest distance names the closest face: -0.2 wins over -0.5.
    Vec3 outside{0};
    for (const Nearest& slab : slabs) {
        outside += slab.normal * std::max(slab.distance, 0.0f);
    }
    return outside == Vec3(0) ? std::ranges::max(slabs, {}, &Nearest::distance) : NearestAround(outside, Vec3(0), 0);
}

// `axis` must have length 1. The thickness may be negative, as a mirroring scale makes it.
Nearest NearestOfSlab(Vec3 fromCenter, Vec3 axis, float thickness) {
    const float along = glm::dot(fromCenter, axis);
    return {std::abs(along) - std::abs(thickness) / 2, along < 0 ? -axis : axis};
}

// Needs at least one corner. Starting from the last corner closes the outline.
Nearest NearestOfOutline(Vec2 point, const std::vector<Vec2>& outline) {
    Vec2 away{std::numeric_limits<float>::max()};
    bool isInside = false;
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        const Vec2 offset = point - NearestOnSegment(point, from, to);
        if (glm::dot(offset, offset) < glm::dot(away, away)) {
            away = offset;
        }
        // Counts the edges to the right of the point; an odd number means inside. The ends lie on
        // different sides of the point's y, so the division below is never by zero.
        const bool spansPoint = (from.y > point.y) != (to.y > point.y);
        if (spansPoint && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            isInside = !isInside;
        }
        from = to;
    }
    // Inside, the offset points from the edge inwards, so the sign turns the normal outwards as
    // well as making the distance negative.
    const float side = isInside ? -1 : 1;
    return {glm::length(away) * side, Normalized(Vec3(away.x, 0, away.y)) * side};
}

}  // namespace

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", radius);
}

Nearest SphereCollider::NearestTo(Vec3 point) const {
    return NearestAround(point, WorldCenter(), WorldRadius());
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", center);
    fields.Add("size", size);
}

Nearest BoxCollider::NearestTo(Vec3 point) const {
    const Vec3 offset = point - pose.Apply(center);
    const Vec3 extent = size * pose.scale;
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return NearestOfSlabs({NearestOfSlab(offset, axes[0], extent.x), NearestOfSlab(offset, axes[1], extent.y),
                           NearestOfSlab(offset, axes[2], extent.z)});
}

std::optional<Crossing> BoxCollider::Cross(Vec3 origin, Vec3 direction, float length) const {
    const Vec3 start = pose.Unapply(origin) - center;
    // The heading is not normalized again, so distances along it remain those of the world even
    // for a scaled box.
    const Vec3 heading = pose.Unscale(glm::conjugate(pose.rotation) * direction);
    Crossing entry{0, Vec3(0)};
    float exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by a zero heading gives the infinities that make a parallel ray pass or miss.
        const float half = std::copysign(size[axis] / 2, heading[axis]);
        const float near = (-half - start[axis]) / heading[axis];
        exit = std::min(exit, (half - start[axis]) / heading[axis]);
        if (near > entry.distance) {
            entry = {near, glm::mat3_cast(pose.rotation)[axis] * std::copysign(1.0f, -half)};
        }
    }
    // For a box from -1 to 1, a ray from -5 along the axis enters at 4 and leaves at 6; a length
    // of 3 misses. A ray that starts inside keeps entry 0 and hits nothing.
    return entry.distance > 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("radius", radius);
}

Nearest CapsuleCollider::NearestTo(Vec3 point) const {
    const Vec3 core = NearestOnSegment(point, pose.Apply(from), pose.Apply(to));
    return NearestAround(point, core, radius * std::abs(pose.scale.x));
}

void PrismCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Require("outline", outline);
    fields.Add("bottom", bottom);
    fields.Add("top", top);
}

Nearest PrismCollider::NearestTo(Vec3 point) const {
    // Infinitely far means never touched, and NearestOfOutline cannot take an empty outline.
    if (outline.empty()) {
        return {std::numeric_limits<float>::infinity(), UP};
    }
    const Vec3 local = pose.Unapply(point);
    const Nearest nearest = NearestOfSlabs({NearestOfOutline({local.x, local.z}, outline),
                                            NearestOfSlab(local - UP * ((bottom + top) / 2), UP, top - bottom)});
    // The distance is passed on as measured in the object's space, which is why a scale would
    // falsify it.
    return {nearest.distance, pose.rotation * nearest.normal};
}

Bounds PrismCollider::LocalBounds() const {
    Bounds local;
    for (const Vec2& corner : outline) {
        local.Add({corner.x, bottom, corner.y});
        local.Add({corner.x, top, corner.y});
    }
    return local;
}

}  // namespace vantorel
