#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Model;

/// Bends a tube from its object past some points to an exit, and gives it a look, a solid skin and a Pipe's nodes. It
/// must come before that Pipe.
class PipeTube final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The middle of the tube, in the object's space.
    std::vector<Vec3> Path() const;

private:
    void Create() override;

    void AddNodes(const std::vector<Vec3>& path) const;
    void AddSkin(std::vector<Vec3> path) const;

    /// Like both ends, these are places of the tube's underside.
    std::vector<Vec3> via;

    /// A child that faces the way the ball leaves.
    Ref<Object> exit;
    Ref<Object> nodesParent;
    Ref<Model> model;
    Color color;
    Color collarColor;
};

}  // namespace vantorel
