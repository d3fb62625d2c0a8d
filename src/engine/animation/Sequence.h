#pragma once

#include "engine/animation/Tween.h"

namespace vantorel {

class Timeline;

/// Tweens, waits, calls and other sequences in a row or side by side. It starts by itself and ends with its owner.
class Sequence final : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(const Tracked* owner);

    /// After all that it holds so far.
    Sequence Append(const Tween& part) const;

    /// Together with what was appended last.
    Sequence Join(const Tween& part) const;

    /// At a time from the sequence's start.
    Sequence Insert(float seconds, const Tween& part) const;

    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> call) const;
    Sequence CallAt(float seconds, std::function<void()> call) const;

private:
    /// Hands the part to `place`, or kills it if the sequence is over.
    Sequence Add(const Tween& part, const std::function<void(Timeline&, std::shared_ptr<Playback>)>& place) const;
    Tween Interval(float seconds) const;
    Tween Callback(std::function<void()> call) const;

    Ref<const Tracked> owner;
};

}  // namespace vantorel
