#include <fmt/core.h>

#include "bake/baker.h"
#include "bake/files.h"

int main(int argc, char** argv) try {
    if (argc < 4 || argc % 2 != 0) {
        fmt::print(stderr, "usage: bake OUTPUT_FOLDER SOURCE PLACE [SOURCE PLACE]...\n");
        return 2;
    }
    std::vector<Bake::Mount> mounts;
    for (int i = 2; i < argc; i += 2) mounts.push_back({argv[i], argv[i + 1]});

    // The program's own bytes are its version: a changed baker bakes everything again, a relinked one does not.
    const Bake::Report report = Bake::BakeAll(argv[1], mounts, Bake::ReadFile("/proc/self/exe"));
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bake: %s\n", error.what());
    return 1;
}
