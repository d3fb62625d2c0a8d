#pragma once

#include <memory>

#include "engine/scene/XmlNode.h"

namespace vantorel {

class Object;

/// Builds the objects that an element describes, apart from the world: no step runs until the tree is given a parent.
/// Throws a ContentError.
std::unique_ptr<Object> BuildTree(const XmlNode& root);

/// The same for a tree whose templates ExpandTemplates has already worked out.
std::unique_ptr<Object> BuildExpandedTree(XmlNode expanded);

/// BuildExpandedTree a part at a time, for a frame that has other work to do: it makes the same tree, in the same
/// order. Throws a ContentError, from the constructor or from any part.
class TreeBuilding {
public:
    explicit TreeBuilding(XmlNode expanded);
    TreeBuilding(TreeBuilding&&) noexcept;
    TreeBuilding& operator=(TreeBuilding&&) noexcept;
    ~TreeBuilding();

    /// Takes up to that many steps, each an element made or a component's fields read. Gives the tree once it is
    /// whole, and null until then.
    std::unique_ptr<Object> Continue(std::size_t steps);

private:
    class Builder;
    std::unique_ptr<Builder> builder;
};

}  // namespace vantorel
