#include "engine/core/scheduler.h"

#include <mutex>
#include <vector>

#include "engine/core/time.h"

namespace Engine {

struct ScheduledTask {
    enum class Kind { Routine, DelayedCall };

    Ref<const Owner> owner;
    Routine routine;
    Kind kind;
    /// A routine may stop itself, so stopping only marks it; `Advance` frees it later.
    bool stopped = false;

    bool IsRunning() const { return owner && !stopped && !routine.IsDone(); }
};

bool Task::IsRunning() const {
    const auto running = task.lock();
    return running && running->IsRunning();
}

namespace Scheduler {
namespace {

using Kind = ScheduledTask::Kind;

/// Every task is looked at this often, to let go of those whose owner has gone while they waited.
constexpr std::uint64_t kFramesBetweenSweeps = 60;

/// Time of each kind, summed over the frames that the scheduler has advanced.
Routine::Elapsed clock;

/// A task, and when it may next be due. A task that waits is not looked at until then: a town of fragments, each
/// waiting seconds to fly, would otherwise be read from memory every frame.
struct Entry {
    std::shared_ptr<ScheduledTask> task;
    Routine::Elapsed seen;     ///< `clock` when it was last advanced, less the frames that it was held.
    Routine::Waiting waiting;  ///< What it then waited for.
    bool fresh = true;         ///< Not advanced yet.
    bool ended = false;

    bool MayBeDue() const {
        return fresh || (waiting.realTime ? clock.realSeconds - seen.realSeconds : clock.seconds - seen.seconds) >=
                            waiting.dueAfter;
    }
    /// Counts this frame as not having passed for it.
    void Hold() {
        seen.seconds += Time::Delta();
        seen.realSeconds += Time::UnscaledDelta();
    }
    void Advanced(const Routine& routine) {
        seen = clock;
        fresh = false;
        if (!routine.IsDone()) waiting = routine.Current();
    }
};

std::vector<Entry> tasks;
/// A task has been stopped by its handle, and may be waiting: the next frame looks at every task.
bool stopsAsked = false;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

void ReportOutcome(const ScheduledTask& task) {
    if (task.routine.IsDone()) Attempt(task.owner, [&] { task.routine.RethrowError(); });
}

Task Add(const Owner* owner, Routine routine, Kind kind) {
    const auto task = std::make_shared<ScheduledTask>(ScheduledTask{owner, std::move(routine), kind});
    tasks.push_back({.task = task, .seen = clock});
    task->routine.Begin();
    ReportOutcome(*task);
    return Task(task);
}

void StopAll(const Owner* owner, Kind kind) {
    for (Entry& entry : tasks) {
        if (entry.task->kind != kind || entry.task->owner.Get() != owner) continue;
        entry.task->stopped = true;
        entry.fresh = true;  // Looked at, and let go, in the next frame.
    }
}

Routine CallLater(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

Task Start(const Owner* owner, Routine routine) {
    return Add(owner, std::move(routine), Kind::Routine);
}

Task After(const Owner* owner, float seconds, std::function<void()> call) {
    return Add(owner, CallLater(seconds, std::move(call)), Kind::DelayedCall);
}

void StopRoutines(const Owner* owner) {
    StopAll(owner, Kind::Routine);
}

void CancelDelayedCalls(const Owner* owner) {
    StopAll(owner, Kind::DelayedCall);
}

void Post(std::function<void()> call) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(call));
}

void RunPosted() {
    std::vector<std::function<void()>> calls;
    {
        const std::scoped_lock lock(postedMutex);
        calls.swap(posted);
    }
    for (const auto& call : calls) Attempt(nullptr, call);
}

void Advance() {
    clock.seconds += Time::Delta();
    clock.realSeconds += Time::UnscaledDelta();
    // Only a held game holds an owner, and then every task is looked at, as it is when one may have been stopped.
    const bool held = Time::IsHeld();
    const bool all = held || std::exchange(stopsAsked, false) || Time::FrameCount() % kFramesBetweenSweeps == 0;
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!all && !tasks[i].MayBeDue()) continue;
        ScheduledTask& task = *tasks[i].task;
        if (!task.IsRunning()) {
            tasks[i].ended = true;
        } else if (held && task.owner->IsHeld()) {
            tasks[i].Hold();
        } else if (tasks[i].MayBeDue()) {
            const Routine::Elapsed since = tasks[i].seen;
            // What it runs may start tasks, and so move this entry.
            task.routine.Advance(task.stopped, {clock.seconds - since.seconds, clock.realSeconds - since.realSeconds});
            tasks[i].Advanced(task.routine);
            ReportOutcome(task);
            tasks[i].ended = !task.IsRunning();
        }
    }
    std::erase_if(tasks, [](const Entry& entry) { return entry.ended; });
}

}  // namespace Scheduler

void Task::Stop() {
    const auto running = task.lock();
    if (!running) return;
    running->stopped = true;
    Scheduler::stopsAsked = true;
}

}  // namespace Engine
