#pragma once

#include <string>

#include "engine/scene/Fields.h"

namespace vantorel {

/// A field that XML binds to an operation which a component declares with Fields::AddHandler: "#Door.Open".
struct Handler {
    Ref<Component> target;
    std::string name;

    /// Does nothing when it is unbound or its target is gone.
    void Call() const;
};

void ReadField(Handler& value, const FieldSource& source);
void Retarget(Handler& value, const Counterparts& counterparts);

}  // namespace vantorel
