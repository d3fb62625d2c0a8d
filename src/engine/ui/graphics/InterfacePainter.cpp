#include "engine/ui/graphics/InterfacePainter.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/GraphicEffect.h"

namespace vantorel {
namespace {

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

}  // namespace

void InterfacePainter::Collect() {
    list.Begin(Interface::ScreenSize());
    for (const PlacedGraphic& placed : Interface::I->VisibleGraphics()) {
        BuildMesh(placed, mesh);
        for (const FlatMesh::Layer& layer : mesh) {
            list.Add(layer, placed.pose, placed.alpha, placed.clip);
        }
    }
}

}  // namespace vantorel
