#pragma once

#include "BallPrint.h"
#include "Raster.h"

namespace vantorel {

/// Paints a ball's surface, unlit, both for its model and for its picture.
class BallSkin {
public:
    explicit BallSkin(const Look& look) : look(look), print(PrintOf(look)), hasDimples(look.family == "dimpled") {}

    /// Longitude across and latitude down, as a sphere's mesh wears it.
    Raster Unrolled() const;

    /// Puts the ball under the outline and the lights that `picture` holds.
    void PaintUnder(Raster& picture) const;

private:
    glm::vec3 ColorAt(glm::vec3 point) const;

    const Look& look;
    BallPrint print;
    bool hasDimples;
};

}  // namespace vantorel
