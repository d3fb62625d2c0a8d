/*
 * Builds a Timeline through chained calls, each of which returns a copy of the same handle. Waits
 * and calls are parts like any other: playbacks without content.
 */
#include "engine/animation/Sequence.h"

#include "engine/animation/Timeline.h"

namespace vantorel {

Sequence::Sequence(const Tracked* owner) : owner(owner) {
    // An empty timeline has no length and is over once time advances, so parts belong in before
    // that.
    playback = Tween::Start(std::make_shared<Timeline>(owner)).playback;
}

Sequence Sequence::Append(const Tween& part) const {
    return Add(part, &Timeline::Append);
}

Sequence Sequence::Join(const Tween& part) const {
    return Add(part, &Timeline::Join);
}

Sequence Sequence::Insert(float seconds, const Tween& part) const {
    return Add(part, [seconds](Timeline& timeline, auto added) { timeline.Insert(seconds, std::move(added)); });
}

Sequence Sequence::Wait(float seconds) const {
    return Append(Interval(seconds));
}

Sequence Sequence::Call(std::function<void()> call) const {
    return Append(Callback(std::move(call)));
}

Sequence Sequence::CallAt(float seconds, std::function<void()> call) const {
    return Insert(seconds, Callback(std::move(call)));
}

Sequence Sequence::Add(const Tween& part,
                       const std::function<void(Timeline&, std::shared_ptr<Playback>)>& place) const {
    // The unchecked cast holds because the constructor puts a Timeline into `playback`.
    if (const auto timeline = std::static_pointer_cast<Timeline>(Lock())) {
        place(*timeline, part.Lock());
    } else {
        part.Kill();
    }
    return *this;
}

Tween Sequence::Interval(float seconds) const {
    return Tween::Start(std::make_shared<Playback>(owner, seconds));
}

Tween Sequence::Callback(std::function<void()> call) const {
    // The call hangs on the completion of a part of zero length, so a round that restarts the
    // sequence makes it again.
    return Interval(0).OnComplete(owner.Get(), std::move(call));
}

}  // namespace vantorel
