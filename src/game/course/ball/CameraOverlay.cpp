#include "game/course/ball/CameraOverlay.h"

#include "engine/render/gl/Bitmap.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

// Beyond the near plane, and wider than any lens sees.
constexpr float DISTANCE = 1.5f;
constexpr float REACH = 10;

}  // namespace

REGISTER_ELEMENT(CameraOverlay);

void CameraOverlay::Emit(EffectBatch& batch, const View& view) const {
    // It stays on while it fades out, and while a full pull clears it: a veil that shows nothing costs a whole screen
    // of blended pixels.
    if (Pixel::Of(color).a == 0) {
        return;
    }
    const auto corner = [&](float x, float y) {
        return MeshVertex{.position = view.eye.Apply({x * REACH, y * REACH, DISTANCE}), .color = Pixel::Of(color)};
    };
    batch.SetLook({.onTop = onTop});
    batch.AddStrip(std::array{corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)});
}

}  // namespace vantorel
