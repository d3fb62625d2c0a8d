#pragma once

#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Guarded.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Object.h"

namespace vantorel {

/// A shape that is solid to moving spheres, or a trigger that notices them. Rays hit both.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool HasTag(std::string_view tag) const { return object->tag == tag; }

    /// Whether each of the two has the other's layer in its `meets`.
    bool Meets(const Collider& other) const;

    /// Takes the object's place and the shape's size anew, after either changed on a collider that is not `moving`.
    void Refresh();

    const Bounds& WorldBounds() const { return bounds; }

    /// How fast the surface moved at that point in the last step.
    Vec3 VelocityAt(Vec3 point) const;

    // The shape, in world space

    virtual Nearest NearestTo(Vec3 point) const = 0;

    /// A ray that starts inside the shape does not hit it. `direction` has length 1.
    virtual std::optional<Crossing> Cross(Vec3 origin, Vec3 direction, float length) const;

    /// A shape made of faces adds those near a point and answers true.
    virtual bool GatherFaces(Vec3 /*center*/, float /*reach*/, std::vector<Face>& /*faces*/) const { return false; }

    bool isTrigger = false;

    /// Follows its object in every step. Any other collider stays where it was when it was switched on.
    bool moving = false;
    LayerMask meets;
    PhysicsMaterial material;

protected:
    void SwitchedOn() override;
    void SwitchedOff() override;

    virtual Bounds LocalBounds() const = 0;

    /// Where the collider stands.
    Pose pose;

private:
    friend class Physics;

    void Follow();

    /// Adds the ContactListeners among the object's components that are new since the last search.
    void FindListeners();

    /// Calls one operation of every ContactListener on the object.
    template <class Operation, class Argument>
    void Tell(Operation operation, Argument& argument);

    Pose previousPose;
    Bounds bounds;
    std::vector<std::pair<Component*, ContactListener*>> listeners;
    std::size_t componentsSearched = 0;
};

template <class Operation, class Argument>
void Collider::Tell(Operation operation, Argument& argument) {
    FindListeners();
    for (const auto& [component, listener] : listeners) {
        if (component->IsOn()) {
            Guarded([&] { (listener->*operation)(argument); });
        }
    }
}

}  // namespace vantorel
