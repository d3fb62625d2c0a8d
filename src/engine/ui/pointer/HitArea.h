#pragma once

#include "engine/ui/Graphic.h"

namespace vantorel {

/// Takes the pointer over its rectangle and draws nothing.
class HitArea final : public Graphic {
public:
    HitArea() { takesPointer = true; }

    /// Makes the object's rectangle take the pointer: through its graphic, or else through a new hit area.
    static void Ensure(Object& object);
};

}  // namespace vantorel
