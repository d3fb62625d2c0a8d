#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace vantorel {

enum class Key { Back, Enter, Backspace, Space, Delete, Left, Right, Up, Down, Home, End, Console };

/// One thing that the player did.
struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Key, Text, FocusGained, FocusLost };

    Kind kind;
    Vec2 position{0};
    float notches = 0;
    Key key = Key::Back;
    std::string text;
};

/// Sees each event before the game does.
class InputFilter : public Tracked {
public:
    /// True keeps the event from the game.
    virtual bool Takes(const InputEvent& event) = 0;

protected:
    ~InputFilter() = default;
};

/// Queues what the window or the driver reports and hands it to the game at the start of a frame.
/// There is one pointer. Positions are pixels from the bottom left, y up, and may lie outside the screen.
class Input final : public Service<Input> {
public:
    Input() : Service(this) {}

    void PushPress(Vec2 position) { queue.push_back({.kind = InputEvent::Kind::Press, .position = position}); }
    void PushMove(Vec2 position) { queue.push_back({.kind = InputEvent::Kind::Move, .position = position}); }
    void PushRelease(Vec2 position) { queue.push_back({.kind = InputEvent::Kind::Release, .position = position}); }
    void PushWheel(float notches) { queue.push_back({.kind = InputEvent::Kind::Wheel, .notches = notches}); }
    void PushKey(Key key) { queue.push_back({.kind = InputEvent::Kind::Key, .key = key}); }
    void PushText(std::string text) { queue.push_back({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }
    void PushFocus(bool gained);

    /// Raises the queued events in order. What a listener pushes waits for the next frame.
    void Deliver();

    Vec2 PointerPosition() const { return pointer; }
    bool IsPointerDown() const { return isPointerDown; }
    bool HasFocus() const { return hasFocus; }

    /// Whether it happened in this frame.
    bool WasPointerPressed() const { return wasPointerPressed; }
    bool WasPointerReleased() const { return wasPointerReleased; }
    bool WasPressed(Key key) const { return pressedKeys[static_cast<std::size_t>(key)]; }

    /// In pixels.
    glm::ivec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(glm::ivec2 size) { screenSize = glm::max(size, 1); }

    /// Presses and releases alternate, and a move comes first when either happens at a new position.
    Event<Vec2> PointerPressed;
    Event<Vec2> PointerMoved;

    /// Also ends a held press when the focus is lost; HasFocus is false by then.
    Event<Vec2> PointerReleased;

    /// Notches, positive away from the player.
    Event<float> WheelTurned;
    Event<Key> KeyPressed;

    /// UTF-8.
    Event<std::string_view> TextTyped;
    Event<bool> FocusChanged;

    Ref<InputFilter> filter;

private:
    static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Console) + 1;

    void Handle(const InputEvent& event);
    void MoveTo(Vec2 position);
    void Press();
    void Release();
    void SetFocus(bool gained);

    std::vector<InputEvent> queue;
    glm::ivec2 screenSize{540, 960};
    Vec2 pointer{0};
    bool isPointerDown = false;
    bool wasPointerPressed = false;
    bool wasPointerReleased = false;
    bool hasFocus = true;
    std::bitset<KEY_COUNT> pressedKeys;
};

}  // namespace vantorel
