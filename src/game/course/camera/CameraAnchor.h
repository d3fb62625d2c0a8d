#pragma once

#include "engine/physics/Collider.h"

namespace vantorel {

/// A trigger over a stretch of a course, with the point that the play camera faces while the ball is there.
class CameraAnchor final : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;

    Vec3 GetTargetPosition() const { return target->WorldPosition(); }

    void ActivateCollider();

    /// The hole's anchor stays on.
    void DeactivateCollider();

    Ref<Object> target;
    bool holeAnchor = false;

private:
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerLeft(Collider& other) override;
};

}  // namespace vantorel
