/*
 * Passes each call on to the playback if it still exists. Except for Kill, the calls go through
 * Lock, which treats a playback that is no longer alive like one that is gone. The shared pointer
 * it returns keeps the playback in memory until the call is over, even if a callback drops it
 * elsewhere.
 */
#include "engine/animation/TweenHandle.h"

namespace vantorel {

std::shared_ptr<Playback> TweenHandle::Lock() const {
    std::shared_ptr<Playback> locked = playback.lock();
    return locked && locked->IsAlive() ? locked : nullptr;
}

bool TweenHandle::IsActive() const {
    return Lock() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const auto active = Lock();
    return active && active->IsPlaying();
}

float TweenHandle::Progress() const {
    const auto active = Lock();
    return active ? active->Progress() : 1;
}

void TweenHandle::Pause() const {
    if (const auto active = Lock()) {
        active->paused = true;
    }
}

void TweenHandle::Play() const {
    if (const auto active = Lock()) {
        active->paused = false;
    }
}

void TweenHandle::Kill() const {
    if (const auto existing = playback.lock()) {
        existing->Kill();
    }
}

void TweenHandle::Complete() const {
    if (const auto active = Lock()) {
        active->Complete();
    }
}

Wait TweenHandle::operator co_await() const {
    // Captures a copy of the handle, as the awaited one may be a temporary.
    return Wait([handle = *this] { return !handle.IsActive(); });
}

}  // namespace vantorel
