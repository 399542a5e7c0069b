#include "engine/jobs/job.h"

#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

namespace Engine {
namespace {

std::atomic<bool> lockstep = false;

tbb::task_arena& Workers() {
    static tbb::task_arena arena;
    return arena;
}

}  // namespace

struct Job::Work {
    std::function<void(int)> run;
    int count = 0;
    int batch = 1;
    std::atomic<int> claimed = 0;
    std::atomic<int> finished = 0;
    std::atomic_flag failed;
    std::exception_ptr error;

    /// Runs batches until none is left to claim.
    void Drain() {
        for (int first = claimed.load(); first < count; first = claimed.load()) {
            const int end = first + std::min(batch, count - first);
            if (!claimed.compare_exchange_weak(first, end)) continue;
            try {
                for (int index = first; index < end; ++index) run(index);
            } catch (...) {
                if (!failed.test_and_set()) error = std::current_exception();
            }
            if ((finished += end - first) == count) finished.notify_all();
        }
    }
};

Job::Job(std::function<void()> work) : Job(1, 1, [single = std::move(work)](int) { single(); }) {}

Job::Job(int count, int batch, std::function<void(int)> run) {
    if (count <= 0) return;
    work = std::make_shared<Work>();
    work->run = std::move(run);
    work->count = count;
    work->batch = std::max(batch, 1);
    const int hands = std::min((count - 1) / work->batch + 1, Workers().max_concurrency());
    for (int i = 0; i < hands; ++i) Workers().enqueue([shared = work] { shared->Drain(); });
}

Job& Job::operator=(Job&& other) noexcept {
    Wait();
    work = std::move(other.work);
    return *this;
}

Job::~Job() {
    Wait();
}

bool Job::IsCompleted() const {
    if (lockstep) Wait();
    return !work || work->finished == work->count;
}

void Job::Complete() {
    Wait();
    const auto done = std::exchange(work, nullptr);
    if (done && done->error) std::rethrow_exception(done->error);
}

void Job::SetLockstep(bool on) {
    lockstep = on;
}

void Job::Wait() const {
    if (!work) return;
    work->Drain();
    for (int seen = work->finished; seen < work->count; seen = work->finished) work->finished.wait(seen);
}

}  // namespace Engine
