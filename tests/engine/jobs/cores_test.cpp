/*
 * Checks, on Linux only, that keeping a core for the calling thread takes it from another running
 * thread's affinity mask.
 */
#include "engine/jobs/cores.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>

#include <latch>
#include <thread>

namespace Engine {
namespace {

cpu_set_t AffinityOf(pthread_t thread) {
    cpu_set_t set;
    CPU_ZERO(&set);
    EXPECT_EQ(pthread_getaffinity_np(thread, sizeof set, &set), 0);
    return set;
}

TEST(Cores, EveryOtherThreadKeepsOffOneCoreAndTheCallerKeepsThemAll) {
    const cpu_set_t allowed = AffinityOf(pthread_self());
    std::latch checked(1);
    // Started before the call, so that there is a thread to change, and held at the latch so that
    // it is still alive when its mask is read.
    std::thread other([&] { checked.wait(); });
    KeepCoreForThisThread();
    const cpu_set_t otherCores = AffinityOf(other.native_handle());
    const cpu_set_t mine = AffinityOf(pthread_self());
    checked.count_down();
    other.join();

    EXPECT_TRUE(CPU_EQUAL(&mine, &allowed)) << "the caller is left as it was";
    // With 8 allowed cores the other thread is left 7; with 3 it keeps all 3.
    if (CPU_COUNT(&allowed) < 4) {
        EXPECT_TRUE(CPU_EQUAL(&otherCores, &allowed)) << "with few cores, nothing is kept apart";
        return;
    }
    cpu_set_t within;
    CPU_AND(&within, &otherCores, &allowed);
    // The intersection equals the other thread's set only if that set lies within the allowed one.
    EXPECT_TRUE(CPU_EQUAL(&within, &otherCores)) << "no core is added";
    EXPECT_EQ(CPU_COUNT(&otherCores), CPU_COUNT(&allowed) - 1) << "one core is kept for the caller";
}

}  // namespace
}  // namespace Engine
#endif
