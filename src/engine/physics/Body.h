#pragma once

#include "engine/physics/Shapes.h"
#include "engine/physics/SphereMotion.h"

namespace vantorel {

/// Makes the object's SphereCollider a moving sphere. It and any trigger spheres below it set off triggers. Bodies pass
/// through each other. To place one, move its object.
class Body final : public Component, public SphereMotion {
public:
    void Describe(Fields& fields) override;

    SphereCollider& Sphere() const { return *sphere; }

    /// A kinematic body stays where scripts put it, has no velocity and ignores forces, but still sets off triggers.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

private:
    friend class Physics;

    void Create() override;
    void SwitchedOn() override;
    void SwitchedOff() override;

    Ref<SphereCollider> sphere;
    bool kinematic = false;
};

}  // namespace vantorel
