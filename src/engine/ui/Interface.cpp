#include "engine/ui/Interface.h"

#include "engine/scene/World.h"

namespace vantorel {

Interface::Interface() : Service(this) {
    World::I->FrameBegan.Subscribe(this, &Interface::BeginFrame);
}

Vec2 Interface::ScreenSize() {
    return {540, 960};
}

std::span<const PlacedGraphic> Interface::VisibleGraphics() {
    PlaceGraphics(roots, Faded::Skip, visible);
    return visible;
}

void Interface::BeginFrame() {
    std::erase_if(roots, [](const Ref<Canvas>& root) { return !root; });
    for (Canvas* root : roots) {
        root->FitToScreen();
    }
}

}  // namespace vantorel
