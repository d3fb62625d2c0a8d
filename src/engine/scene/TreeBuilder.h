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

}  // namespace vantorel
