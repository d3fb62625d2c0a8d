#pragma once

#include <future>

#include "engine/platform/Clock.h"

namespace vantorel {

/// Work on a thread of its own, which must not touch the log or the scene. Destroying the task waits for it.
template <class T>
class BackgroundTask {
public:
    template <std::invocable Work>
    explicit BackgroundTask(Work work) : result(std::async(std::launch::async, std::move(work))) {}

    /// Ask once a frame. Waits when the run must repeat exactly, so that the machine's speed never changes it.
    bool IsDone() const {
        if (MustRepeatExactly()) {
            result.wait();
        }
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    /// Waits for the result and gives it, once. Throws what the work threw.
    T Take() { return result.get(); }

private:
    std::future<T> result;
};

}  // namespace vantorel
