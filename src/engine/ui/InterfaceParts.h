#pragma once

#include "engine/scene/Object.h"

namespace vantorel {

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;
class LayoutItem;
class RectMask;

/// The enabled components of one object that drawing, layout and hit-testing ask about.
struct InterfaceParts {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Layout* layout = nullptr;
    LayoutItem* item = nullptr;

    static InterfaceParts Of(const Object& object) {
        InterfaceParts parts;
        for (const auto& component : object.Components()) {
            if (component->IsEnabled()) {
                component->Introduce(parts);
            }
        }
        return parts;
    }
};

}  // namespace vantorel
