#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace vantorel {

/// Timed behaviour that reads top to bottom: a coroutine that awaits the waits below or another Routine. It does
/// nothing until it is awaited or handed to Component::StartRoutine.
///
/// Take arguments by value, and write a method rather than a lambda: a lambda's captures die at its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Asked once a frame while the routine is suspended.
        std::function<bool()> mayResume;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine();

    /// Runs on to the next wait if the present one is over. True when the routine has ended.
    bool Advance();

    bool await_ready() { return Advance(); }
    void await_suspend(Coroutine parent);
    void await_resume() {}

private:
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// What a routine awaits.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : isOver(std::move(isOver)) {}

    bool await_ready() const { return isOver(); }
    void await_suspend(Routine::Coroutine routine) { routine.promise().mayResume = std::move(isOver); }
    void await_resume() {}

private:
    std::function<bool()> isOver;
};

Wait NextFrame();

/// In game time, and at least until the next frame.
Wait Seconds(float seconds);

/// In real time, and at least until the next frame.
Wait RealSeconds(float seconds);

/// Tests now and then once a frame. Capture `this` or references: GCC 12 mishandles other captures in an await.
Wait Until(std::function<bool()> condition);

}  // namespace vantorel
