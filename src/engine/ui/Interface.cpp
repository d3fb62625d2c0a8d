/*
 * Ties the root canvases to the frame and the pointer to what lies under it. The constructor
 * subscribes to events of the world and the input, so both services must exist before this one.
 * Drawing and hit-testing each place the graphics afresh into a list of their own, so a question
 * about the pointer leaves the list for drawing intact.
 */
#include "engine/ui/Interface.h"

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace vantorel {

Interface::Interface() : Service(this) {
    World::I->FrameBegan.Subscribe(this, &Interface::BeginFrame);
    World::I->LayOut.Subscribe(this, &Interface::LayOut);
    Input& input = *Input::I;
    input.PointerPressed.Subscribe(this, [this](Vec2 at) { gesture.Press(at, ObjectAt(at)); });
    input.PointerMoved.Subscribe(this, [this](Vec2 at) { gesture.Move(at); });
    input.PointerReleased.Subscribe(this, [this](Vec2 at) { gesture.Release(ObjectAt(at), !Input::I->HasFocus()); });
    input.WheelTurned.Subscribe(this, [this](float turn) { TurnWheel(ObjectAt(Input::I->PointerPosition()), turn); });
}

Vec2 Interface::ScreenSize() {
    return Input::I->ScreenSize();
}

std::span<const PlacedGraphic> Interface::VisibleGraphics() {
    PlaceGraphics(roots, Faded::Skip, visible);
    return visible;
}

std::span<const PlacedGraphic> Interface::AnticipatedGraphics() {
    ahead.clear();
    for (const Object* object : anticipated) {
        if (object) {
            PlaceGraphicsBelow(roots, *object, ahead);
        }
    }
    anticipated.clear();
    return ahead;
}

Object* Interface::ObjectAt(Vec2 screenPoint) {
    PlaceGraphics(roots, Faded::Include, touchable);
    // The list runs back to front, so the search from its end meets the frontmost graphic first.
    const auto hit = std::find_if(touchable.rbegin(), touchable.rend(), [screenPoint](const PlacedGraphic& placed) {
        return placed.takesPointer && placed.Contains(screenPoint);
    });
    return hit == touchable.rend() ? nullptr : &hit->graphic->GetObject();
}

bool Interface::IsUnderPointer() {
    return ObjectAt(Input::I->PointerPosition()) != nullptr;
}

void Interface::LayOutNow(Object& object) {
    Layout::Run(object);
}

void Interface::LayOut() {
    for (const Canvas* root : roots) {
        if (root && root->IsOn()) {
            Layout::Run(root->GetObject());
        }
    }
}

void Interface::BeginFrame() {
    ++framesBegun;
    // What no drawn frame took, as when frames run undrawn. The pointer's moves come later in the frame.
    anticipated.clear();
    // Dropped before the loop, which uses each root unchecked. One may still go later in the
    // frame, hence the null tests elsewhere.
    std::erase_if(roots, [](const Ref<Canvas>& root) { return !root; });
    for (Canvas* root : roots) {
        root->FitToScreen();
    }
}

}  // namespace vantorel
