#pragma once

#include "engine/ui/InterfaceParts.h"

namespace vantorel {

/// Fades a subtree or shuts it off from the pointer. Nested groups combine.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;
    void Introduce(InterfaceParts& parts) override { parts.group = this; }

    /// Whether the groups from `object` upward let a control there respond.
    static bool AllowsInteraction(const Object& object);

    /// Alpha alone never lets the pointer through.
    float alpha = 1;

    /// Off, controls still stop the pointer but do not respond.
    bool interactable = true;

    /// Off, the pointer passes through.
    bool blocksPointer = true;
    bool ignoreParents = false;

    /// While it is on and the group is see-through, what lies behind the group on the screen is drawn once and then
    /// shown still from that picture, provided it hides the 3D world: a window that fades in over a menu then costs
    /// little more than its own pixels.
    bool stillBehind = false;

    /// Its graphics are drawn into a picture of their own whenever they change, and from it in the frames between,
    /// in one layer: for what stays the same for long and lies several deep, such as a bar of buttons.
    bool cached = false;
};

}  // namespace vantorel
