#include "game/course/ball/CameraOverlay.h"

#include "engine/render/gl/Bitmap.h"
#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_ELEMENT(CameraOverlay);

std::optional<Color> CameraOverlay::Veil() const {
    // It stays on while it fades out, and while a full pull clears it.
    return Pixel::Of(color).a > 0 ? std::optional(color) : std::nullopt;
}

}  // namespace vantorel
