#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Work that runs on worker threads while the main thread polls. The handle completes its work before it goes, so
/// declare it after the data that the work uses. Work must not touch the scene.
class Job {
public:
    /// A job that is already done.
    Job() = default;
    explicit Job(std::function<void()> work);
    /// Calls `work` for each index below `count`. One worker takes `batch` indices at a time, in order.
    Job(int count, int batch, std::function<void(int)> work);
    Job(Job&&) noexcept = default;
    Job& operator=(Job&& other) noexcept;
    ~Job();

    /// Never blocks, unless `SetLockstep` is on.
    bool IsCompleted() const;
    /// Blocks until the work is done, and lends a hand with what no worker has begun. Throws what the work threw.
    void Complete();

    /// Makes `IsCompleted` wait for the work, so that the frame on which a result arrives never depends on how fast
    /// the threads run. For tests and scripted play.
    static void SetLockstep(bool on);

private:
    struct Work;
    struct Task;

    void Wait() const;

    std::shared_ptr<Work> work;
};

}  // namespace Engine
