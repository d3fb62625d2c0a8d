#pragma once

#include "engine/scene/XmlNode.h"

namespace vantorel {

/// Gives a tree in which every `template`, `into`, `repeat` and `{value}` has been worked out; docs/scenes.md describes
/// them. Throws a ContentError.
XmlNode ExpandTemplates(const XmlNode& root);

/// Whether an element makes an object, as opposed to adding a component to the enclosing one or filling a field.
bool MakesObject(const XmlNode& element);

}  // namespace vantorel
