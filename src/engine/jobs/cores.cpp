#include "engine/jobs/cores.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>
#endif

namespace Engine {

#if defined(__linux__)
void KeepCoreForThisThread() {
    // With fewer, the core kept back would be too large a share of what the rest have; measured with eight.
    constexpr int kFewestCores = 4;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < kFewestCores) return;
    const int here = sched_getcpu();
    if (here < 0 || !CPU_ISSET(here, &allowed)) return;
    cpu_set_t rest = allowed;
    CPU_CLR(here, &rest);
    const auto self = static_cast<pid_t>(syscall(SYS_gettid));
    std::error_code error;
    // The listing's own steps may fail too, and a frame must not throw for it.
    for (std::filesystem::directory_iterator entry("/proc/self/task", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        pid_t thread = 0;
        if (std::from_chars(name.data(), name.data() + name.size(), thread).ec != std::errc{}) continue;
        // A thread that has ended since the listing is no matter.
        if (thread != self) sched_setaffinity(thread, sizeof rest, &rest);
    }
}
#else
void KeepCoreForThisThread() {}
#endif

}  // namespace Engine
