#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/scene/Routine.h"

namespace vantorel {

/// Stops a routine or cancels a delayed call. Dropping it changes nothing.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop() const;

private:
    friend class Scheduler;
    struct Task;

    std::weak_ptr<Task> task;
};

/// Resumes routines and delayed calls once a frame, oldest first. All of them end with their owner.
class Scheduler final : public Service<Scheduler> {
public:
    Scheduler() : Service(this) {}

    /// Runs the routine at once up to its first wait.
    RoutineHandle Start(const Tracked* owner, Routine routine);

    /// Calls after `seconds` of game time, at the earliest in the next frame.
    RoutineHandle Delay(const Tracked* owner, float seconds, std::function<void()> call);

    /// Stops an owner's routines; its delayed calls go on.
    void StopRoutines(const Tracked* owner);
    void CancelDelayedCalls(const Tracked* owner);

    void Resume();

private:
    RoutineHandle Add(const Tracked* owner, Routine routine, bool isDelayedCall);
    void Stop(const Tracked* owner, bool delayedCalls);

    std::vector<std::shared_ptr<RoutineHandle::Task>> tasks;
};

}  // namespace vantorel
