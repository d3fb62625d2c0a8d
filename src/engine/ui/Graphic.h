#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/InterfaceParts.h"

namespace vantorel {

class FlatMesh;

/// Base of whatever fills an object's rectangle on a canvas. An object has at most one.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;
    void Introduce(InterfaceParts& parts) final { parts.graphic = this; }

    /// Adds the triangles that show it in `rect`, in the object's space; by default none.
    virtual void Emit(FlatMesh&, const Rect& /*rect*/) {}

    /// The size that shows all of it; by default the present one. Layouts ask in every frame, so it must be cheap. They
    /// settle the width first: the height is the one needed at the object's present width.
    virtual float PreferredWidth() { return object->RectSize().x; }
    virtual float PreferredHeight() { return object->RectSize().y; }

    /// What a player reads here; empty for a picture.
    virtual std::string ShownText() { return {}; }

    Color color;

    /// Whether a press stops here, also where nothing handles it.
    bool takesPointer = false;

    /// For backdrops: in a wide window it grows on both sides by the room beside the portrait column.
    bool coversScreen = false;
};

}  // namespace vantorel
