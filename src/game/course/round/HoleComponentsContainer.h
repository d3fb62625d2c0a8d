#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class CameraAnchor;
class CustomTrigger;
class HoleMagnet;

/// Gathers the parts of a course's hole.
class HoleComponentsContainer final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Object> HoleGO;

    /// Inside the cup; admits only the player's ball.
    Ref<CustomTrigger> HoleTrigger;
    Ref<CustomTrigger> VeryNearHoleTrigger;
    Ref<vantorel::HoleMagnet> HoleMagnet;

    /// A lid that keeps a holed ball in the cup.
    Ref<Object> HoleBlocker;
    Ref<vantorel::CameraAnchor> CameraAnchor;
    Ref<Object> holeEffectParent;
};

}  // namespace vantorel
