#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Engine {

struct ScheduledTask;

/// A handle on a routine or a delayed call. Dropping it changes nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<ScheduledTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<ScheduledTask> task;
};

/// Timed work on behalf of an owner. Components reach it through `Start` and `After`.
namespace Scheduler {

Task Start(const Owner* owner, Routine routine);
/// Calls back after scaled seconds.
Task After(const Owner* owner, float seconds, std::function<void()> call);
void StopRoutines(const Owner* owner);
void CancelDelayedCalls(const Owner* owner);

/// Hands a call to the main thread, which makes it early in the next frame. Safe from any thread.
void Post(std::function<void()> call);

// For the frame loop.
void RunPosted();
void Advance();

}  // namespace Scheduler
}  // namespace Engine
