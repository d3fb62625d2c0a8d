#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace vantorel {

/// A label or control as a player finds it on the screen, for tests and tools. A control is whatever handles presses or
/// clicks.
struct InterfaceNode {
    Ref<Object> object;

    /// Unique: siblings of one name are told apart as "Card[0]", "Card[1]".
    std::string path;

    /// In screen pixels, y up.
    Rect rect;

    /// Labels only.
    std::optional<std::string> text;

    /// Whether a tap at its centre reaches it or, for a label, the control that it is part of.
    bool tappable = false;

    /// All that are visible, back to front.
    static std::vector<InterfaceNode> List();

    /// The visible one whose path ends in these whole names. Throws a std::runtime_error when there is none or several.
    static InterfaceNode Find(std::string_view ending);
};

}  // namespace vantorel
