/*
 * Checks that jobs run on workers, finish before their handle goes, and report an error once.
 */
#include "engine/jobs/job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(Job, RunsOnAWorkerWhileTheCallerOnlyPolls) {
    std::latch gate(1);
    std::thread::id worker;
    // The gate keeps the job unfinished until the first poll has been made, however fast the
    // worker is.
    const Job job([&] {
        gate.wait();
        worker = std::this_thread::get_id();
    });
    EXPECT_FALSE(job.IsCompleted());
    gate.count_down();
    while (!job.IsCompleted()) std::this_thread::yield();
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(Job, RunsEveryIndexOnceBeforeItsHandleGoes) {
    // Batches of one index, batches that do not divide evenly (15 of 64 and 40 left over), and a
    // single batch.
    for (const int batch : {1, 64, 1000}) {
        std::vector<std::atomic<int>> runs(1000);
        {
            const Job job(1000, batch, [&](int index) { ++runs[index]; });
        }
        EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), 1000);
    }
}

TEST(Job, ThrowsItsErrorOnceOnCompletion) {
    Job job(8, 1, [](int) { throw std::runtime_error("broken"); });
    EXPECT_THROW(job.Complete(), std::runtime_error);
    EXPECT_NO_THROW(job.Complete());
}

TEST(Job, InLockstepTheFirstPollFindsItDone) {
    Job::SetLockstep(true);
    // The sleep would outlast a poll that did not wait for the job.
    EXPECT_TRUE(Job([] { std::this_thread::sleep_for(20ms); }).IsCompleted());
}

}  // namespace
}  // namespace Engine
