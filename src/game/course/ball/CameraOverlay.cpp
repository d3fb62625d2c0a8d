#include "game/course/ball/CameraOverlay.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

// Beyond the near plane, and wider than any lens sees.
constexpr float DISTANCE = 1.5f;
constexpr float REACH = 10;

}  // namespace

REGISTER_ELEMENT(CameraOverlay);

void CameraOverlay::Emit(EffectBatch& batch, const View& view) const {
    const auto corner = [&](float x, float y) {
        return MeshVertex{.position = view.eye.Apply({x * REACH, y * REACH, DISTANCE}), .color = Pixel::Of(color)};
    };
    batch.SetLook({.onTop = onTop});
    batch.AddStrip(std::array{corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)});
}

}  // namespace vantorel
