#pragma once

#include "engine/animation/SequencePlayer.h"

namespace vantorel {

/// Shows one animated figure at a time. A figure is a template: a tree of bones, which are objects that turn about
/// their pivots, with an Animator at its root.
class Rig final : public Component {
public:
    /// Puts that figure below this object, at rest, in place of the last. One that fails to load logs an error and
    /// leaves the rig empty, which is harmless.
    void Load(const std::string& address);

    /// From the rest pose. Gives the tween, for `OnComplete` or `Loops`.
    Tween Play(std::string_view animation);

    /// A still at a share of the animation's length, from 0 to 1. It costs nothing while it stands.
    void Freeze(std::string_view animation, float share);

    bool IsPlaying() const { return figure && figure->IsPlaying(); }
    float Duration(std::string_view animation) const { return figure ? figure->Duration(animation) : 0; }

    /// The length of an animation of a figure that is not shown anywhere.
    static float Duration(const std::string& address, std::string_view animation);

    void Describe(Fields& fields) override;

private:
    Ref<SequencePlayer> figure;
    std::string loaded;
};

}  // namespace vantorel
