#include "engine/core/caches.h"

#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine::Caches {
namespace {

std::vector<std::function<int()>>& Members() {
    static std::vector<std::function<int()>> members;
    return members;
}

int trims = 0;

}  // namespace

Member::Member(std::function<int()> trim) {
    Members().push_back(std::move(trim));
}

void Trim() {
    ++trims;
    for (int dropped = 1; dropped > 0;) {
        dropped = 0;
        for (const auto& trim : Members()) dropped += trim();
    }
#if defined(__GLIBC__)
    // The allocator keeps freed pages for later; a scene load frees many at once, which the next scene may not need.
    malloc_trim(0);
#endif
}

int Trims() {
    return trims;
}

}  // namespace Engine::Caches
