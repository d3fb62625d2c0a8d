/*
 * Ties a moving sphere to its object: it fetches or adds the SphereCollider on creation and stands
 * in the list of Physics only while switched on.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(Body);

void Body::Describe(Fields& fields) {
    fields.Add("kinematic", kinematic);
    fields.Add("mass", mass);
    fields.Add("damping", damping);
    fields.Add("spinDamping", spinDamping);
}

void Body::SetKinematic(bool value) {
    // Motion is cleared only on a real change, so repeating the current value does not stop a
    // body.
    if (std::exchange(kinematic, value) != value) {
        velocity = spin = force = Vec3(0);
    }
}

void Body::Create() {
    sphere = &object->GetOrAdd<SphereCollider>();
}

void Body::SwitchedOn() {
    Physics::I->bodies.push_back(this);
}

void Body::SwitchedOff() {
    std::erase(Physics::I->bodies, this);
}

}  // namespace vantorel
