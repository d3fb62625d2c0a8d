#pragma once

#include "engine/animation/Playback.h"
#include "engine/scene/Routine.h"

namespace vantorel {

/// Controls a tween or a sequence. Dropping it changes nothing; on one that is empty or over, nothing has any effect.
class TweenHandle {
public:
    /// Playing or paused.
    bool IsActive() const;
    bool IsPlaying() const;

    /// From 0 to 1, and 1 when it is not active.
    float Progress() const;

    void Pause() const;
    void Play() const;

    /// Stops where it is, without callbacks.
    void Kill() const;

    /// Jumps to the end at once, with all callbacks.
    void Complete() const;

    /// Waits until it has completed or been killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    /// Null unless it is active.
    std::shared_ptr<Playback> Lock() const;

    std::weak_ptr<Playback> playback;
};

/// The settings that tweens and sequences share. Give them at once, and before adding the tween to a sequence.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    /// By default OutQuad for a tween and Linear for a sequence, whose ease bends the time of all its parts.
    Self Ease(vantorel::Ease ease) const { return Set(&Playback::ease, ease); }
    Self Ease(const Curve& curve) const { return Set(&Playback::easeCurve, curve); }
    Self Delay(float seconds) const { return Set(&Playback::delay, seconds > 0 ? seconds : 0); }

    /// A number of rounds or FOREVER. There and back are two rounds.
    Self Loops(int rounds, Loop loop = Loop::Restart) const {
        Set(&Playback::loop, loop);
        return Set(&Playback::rounds, rounds);
    }

    /// Runs in real time, whatever the time scale.
    Self Unscaled() const { return Set(&Playback::unscaled, true); }

    // Each adds a method of `owner` or any callable, which is dropped when the owner is destroyed. An empty
    // std::function is ignored.

    Self OnStart(auto* owner, auto call) const { return Listen(&Playback::Started, owner, std::move(call)); }
    Self OnUpdate(auto* owner, auto call) const { return Listen(&Playback::Updated, owner, std::move(call)); }
    Self OnComplete(auto* owner, auto call) const { return Listen(&Playback::Completed, owner, std::move(call)); }

private:
    template <class T>
    Self Set(T Playback::*setting, std::type_identity_t<T> value) const {
        if (const auto active = Lock()) {
            (*active).*setting = std::move(value);
        }
        return static_cast<const Self&>(*this);
    }

    template <class Owner, class Callable>
    Self Listen(Event<> Playback::*event, Owner* owner, Callable call) const {
        auto active = Lock();
        if constexpr (std::is_same_v<Callable, std::function<void()>>) {
            active = call ? active : nullptr;
        }
        if (active) {
            ((*active).*event).Subscribe(owner, std::move(call));
        }
        return static_cast<const Self&>(*this);
    }
};

}  // namespace vantorel
