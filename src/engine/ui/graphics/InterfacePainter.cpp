#include "engine/ui/graphics/InterfacePainter.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/GraphicEffect.h"

namespace vantorel {
namespace {

/// The sine of half the angle.
constexpr float LEAST_TURN = 1e-4f;

void BuildMesh(const PlacedGraphic& placed, FlatMesh& mesh) {
    mesh.Clear();
    placed.graphic->Emit(mesh, placed.rect);
    for (const auto& component : placed.graphic->GetObject().Components()) {
        auto* effect = component.get() == placed.graphic ? nullptr : dynamic_cast<GraphicEffect*>(component.get());
        if (effect && effect->IsOn()) {
            effect->Apply(mesh, placed.rect);
        }
    }
}

/// A picture that reaches the edge of its rectangle would show steps there when it is turned.
void SmoothIfTurned(const Pose& pose, FlatMesh::Layer& layer) {
    if (std::abs(pose.rotation.z) > LEAST_TURN && layer.brush.shading != Shading::Letters) {
        FeatherEdges(layer.triangles, glm::abs(pose.Unscale(Vec3(1))));
    }
}

}  // namespace

void InterfacePainter::Collect() {
    list.Begin(Interface::ScreenSize());
    for (const PlacedGraphic& placed : Interface::I->VisibleGraphics()) {
        BuildMesh(placed, mesh);
        for (FlatMesh::Layer& layer : mesh) {
            SmoothIfTurned(placed.pose, layer);
            list.Add(layer, placed.pose, placed.alpha, placed.clip);
        }
    }
}

}  // namespace vantorel
