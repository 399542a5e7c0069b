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

// The thread library copies a task into its own store and hands it to a worker in code that the thread checker cannot
// see. Under the checker each copy is told to it as handed over, and each start as taken over; elsewhere these are
// nothing.
#if defined(__SANITIZE_THREAD__)
#define JANDOR_THREAD_CHECKER
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define JANDOR_THREAD_CHECKER
#endif
#endif
#ifdef JANDOR_THREAD_CHECKER
extern "C" void __tsan_acquire(void* address);  // NOLINT(bugprone-reserved-identifier)
extern "C" void __tsan_release(void* address);  // NOLINT(bugprone-reserved-identifier)
void HandOver() {
    __tsan_release(&Workers());
}
void TakeOver() {
    __tsan_acquire(&Workers());
}
#else
void HandOver() {}
void TakeOver() {}
#endif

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

/// What a worker is given: a share of the work. The thread library recycles the memory of its tasks from thread to
/// thread, unseen by the checker too, so the making of one first takes over what the end of the last handed over.
struct Job::Task {
    struct Order {
        Order() { TakeOver(); }
        Order(const Order& /*other*/) : Order() {}
        Order& operator=(const Order&) = delete;
        ~Order() { HandOver(); }
    } order;  ///< First, so that it is made before the share and goes after it.
    std::shared_ptr<Work> work;

    explicit Task(std::shared_ptr<Work> work) : work(std::move(work)) {}
    Task(const Task& other) : work(other.work) { HandOver(); }
    Task(Task&& other) noexcept : work(std::move(other.work)) { HandOver(); }
    Task& operator=(const Task&) = delete;
    Task& operator=(Task&&) = delete;
    ~Task() = default;

    void operator()() const {
        TakeOver();
        work->Drain();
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
    for (int i = 0; i < hands; ++i) Workers().enqueue(Task{work});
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
