/*
 * Keeps routines in the order they were started and advances them when Resume is called. A delayed
 * call is a routine too, one that waits and then calls, and a flag tells the two kinds apart when
 * an owner stops one of them. Stopping only marks a task; Resume removes it after its walk, so
 * routines may stop themselves or others while they run.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Guarded.h"

namespace vantorel {
namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    if (call) {
        call();
    }
}

}  // namespace

struct RoutineHandle::Task {
    Ref<const Tracked> owner;
    Routine routine;
    bool isDelayedCall;
    bool ended = false;

    bool IsRunning() const { return !ended && owner; }

    void Advance() {
        // Stays true if the routine throws, which ends it.
        bool done = true;
        Guarded([&] { done = routine.Advance(); });
        // A routine that stopped itself during this call reports that it is not done, so the mark
        // must be kept.
        ended = ended || done;
    }
};

bool RoutineHandle::IsRunning() const {
    // The handle does not keep the task alive: once Resume has removed it, the lock gives null.
    const auto running = task.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) {
        running->ended = true;
    }
}

RoutineHandle Scheduler::Start(const Tracked* owner, Routine routine) {
    return Add(owner, std::move(routine), false);
}

RoutineHandle Scheduler::Delay(const Tracked* owner, float seconds, std::function<void()> call) {
    return Add(owner, CallAfter(seconds, std::move(call)), true);
}

void Scheduler::StopRoutines(const Tracked* owner) {
    Stop(owner, false);
}

void Scheduler::CancelDelayedCalls(const Tracked* owner) {
    Stop(owner, true);
}

// The count is taken beforehand, so routines started during the walk, which Add has already
// advanced once, wait for the next call.
void Scheduler::Resume() {
    // By index: routines start routines.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        if (tasks[index]->IsRunning()) {
            // The task lives outside the vector's own storage, so it stays put when a new routine
            // makes the vector grow.
            tasks[index]->Advance();
        }
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

RoutineHandle Scheduler::Add(const Tracked* owner, Routine routine, bool isDelayedCall) {
    const auto task = std::make_shared<RoutineHandle::Task>(owner, std::move(routine), isDelayedCall);
    // Listed before its first run, so that stopping the owner's routines from within it finds it
    // as well.
    tasks.push_back(task);
    task->Advance();
    RoutineHandle handle;
    handle.task = task;
    return handle;
}

void Scheduler::Stop(const Tracked* owner, bool delayedCalls) {
    for (const auto& task : tasks) {
        if (task->isDelayedCall == delayedCalls && task->owner == owner) {
            task->ended = true;
        }
    }
}

}  // namespace vantorel
