#pragma once

#include "engine/physics/Collider.h"

namespace vantorel {

/// A sphere about the object's origin, scaled by its x scale.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Nearest NearestTo(Vec3 point) const override;

    Vec3 WorldCenter() const { return pose.position; }
    float WorldRadius() const { return radius * std::abs(pose.scale.x); }

    float radius = 0.5f;

private:
    Bounds LocalBounds() const override { return {Vec3(-radius), Vec3(radius)}; }
};

/// A box along the object's axes.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Nearest NearestTo(Vec3 point) const override;
    std::optional<Crossing> Cross(Vec3 origin, Vec3 direction, float length) const override;

    Vec3 center{0};
    Vec3 size{1};

private:
    Bounds LocalBounds() const override { return {center - size / 2.0f, center + size / 2.0f}; }
};

/// All points within `radius` of a line: a post or a log.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Nearest NearestTo(Vec3 point) const override;

    Vec3 from{0};
    Vec3 to{0, 1, 0};
    float radius = 0.5f;

private:
    Bounds LocalBounds() const override { return {glm::min(from, to) - radius, glm::max(from, to) + radius}; }
};

/// An outline of x and z, which need not be convex, filled from `bottom` to `top`. Its object must not be scaled.
class PrismCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Nearest NearestTo(Vec3 point) const override;

    std::vector<Vec2> outline;
    float bottom = 0;
    float top = 1;

private:
    Bounds LocalBounds() const override;
};

}  // namespace vantorel
