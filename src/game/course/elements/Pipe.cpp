/*
 * Collects the nodes on creation, then works out the length of each leg and the seconds it takes.
 * Entry i of both lists belongs to the leg from node i to node i + 1.
 */
#include "game/course/elements/Pipe.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(Pipe);

void Pipe::Describe(Fields& fields) {
    fields.Require("nodesParent", nodesParent);
    fields.Add("movementSpeed", movementSpeed);
}

void Pipe::Create() {
    for (const auto& node : nodesParent->Children()) {
        pipeNodes.emplace_back(node.get());
    }
}

void Pipe::Start() {
    for (std::size_t next = 1; next < pipeNodes.size(); ++next) {
        const float distance = glm::distance(pipeNodes[next - 1]->WorldPosition(), pipeNodes[next]->WorldPosition());
        calcualtedDistances.push_back(distance);
        // A leg of 6.5 units at speed 13 takes half a second. The speed must not be zero.
        calculatedTimes.push_back(distance / movementSpeed);
    }
}

}  // namespace vantorel
