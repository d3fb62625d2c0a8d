#pragma once

#include "engine/platform/Input.h"
#include "engine/render/flat/Atlas.h"
#include "engine/render/flat/Font.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceNode.h"
#include "support/WorldTest.h"

namespace vantorel {

/// A world with an interface and a finger, whose every action goes through Input. Points are screen pixels, y up; the
/// screen starts at the canvas's own size, where a pixel is a canvas unit.
class InterfaceTest : public WorldTest {
protected:
    InterfaceTest() {
        input.SetScreenSize(Canvas::REFERENCE_SIZE);
        world.FrameBegan.Subscribe(&interface, [this] { input.Deliver(); });
    }

    /// Builds a root canvas round `xml` and runs its first frame.
    Object& Show(std::string_view xml) {
        Object& canvas = Build(fmt::format("<Canvas>{}</Canvas>", xml));
        RunFrames(1);
        return canvas;
    }

    static Vec2 CenterOf(const Object& object) { return ScreenBounds(object).Center(); }

    void Press(Vec2 point) {
        input.PushPress(point);
        RunFrames(1);
    }

    /// At an even speed.
    void MoveBy(Vec2 distance, int frames = 1) {
        const Vec2 from = input.PointerPosition();
        for (int frame = 1; frame <= frames; ++frame) {
            input.PushMove(from + distance * static_cast<float>(frame) / static_cast<float>(frames));
            RunFrames(1);
        }
    }

    void Release() {
        input.PushRelease(input.PointerPosition());
        RunFrames(1);
    }

    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    void Tap(std::string_view pathEnding) { Tap(InterfaceNode::Find(pathEnding).rect.Center()); }

    /// The finger rests before it lifts.
    void Drag(Vec2 from, Vec2 distance) {
        Press(from);
        MoveBy(distance, STROKE_FRAMES);
        RunFrames(STROKE_FRAMES);
        Release();
    }

    /// The finger lifts while it moves.
    void Fling(Vec2 from, Vec2 distance) {
        Press(from);
        MoveBy(distance, STROKE_FRAMES);
        Release();
    }

    void Type(std::string text) {
        input.PushText(std::move(text));
        RunFrames(1);
    }

    void PressKey(Key key) {
        input.PushKey(key);
        RunFrames(1);
    }

    static constexpr int STROKE_FRAMES = 10;

    Input input;
    Atlas atlas;
    Font font;
    Interface interface;
};

}  // namespace vantorel
