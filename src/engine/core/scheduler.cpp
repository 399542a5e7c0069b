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

void Task::Stop() {
    if (const auto running = task.lock()) running->stopped = true;
}

namespace Scheduler {
namespace {

using Kind = ScheduledTask::Kind;

std::vector<std::shared_ptr<ScheduledTask>> tasks;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

void ReportOutcome(const ScheduledTask& task) {
    if (task.routine.IsDone()) Attempt(task.owner, [&] { task.routine.RethrowError(); });
}

Task Add(const Owner* owner, Routine routine, Kind kind) {
    const auto task = std::make_shared<ScheduledTask>(ScheduledTask{owner, std::move(routine), kind});
    tasks.push_back(task);
    task->routine.Begin();
    ReportOutcome(*task);
    return Task(task);
}

void StopAll(const Owner* owner, Kind kind) {
    for (const auto& task : tasks) {
        if (task->kind == kind && task->owner.Get() == owner) task->stopped = true;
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
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        ScheduledTask& task = *tasks[i];
        // Only a held game holds an owner; asking the owner first would read each one from memory every frame.
        if (!task.IsRunning() || (Time::IsHeld() && task.owner->IsHeld())) continue;
        task.routine.Advance(task.stopped);
        ReportOutcome(task);
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace Scheduler
}  // namespace Engine
