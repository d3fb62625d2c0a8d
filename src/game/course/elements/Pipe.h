#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

/// The nodes along which a ball is carried once it has entered the trigger tagged "Pipe" below this object.
class Pipe final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its children are the nodes, in order. The ball leaves along the last one's forward direction.
    Ref<Object> nodesParent;

    /// Units a second.
    float movementSpeed = 13;

    std::vector<Ref<Object>> pipeNodes;

    // Of each leg between two nodes.
    std::vector<float> calcualtedDistances;
    std::vector<float> calculatedTimes;

private:
    void Create() override;
    void Start() override;
};

}  // namespace vantorel
