/*
 * Brings an output folder up to date with its sources. BakeAll reads the last ledger, lists one
 * job per source file and runs the jobs in parallel; then, on one thread, it looks for outputs
 * claimed twice, writes the new ledger and deletes content that no job claims. A running job
 * changes only its own record and only reads the last ledger, so neither needs a lock. A failed
 * source stays out of the new ledger, which makes it run again next time.
 */
#include "bake/baker.h"

#include <fmt/core.h>
#include <tbb/parallel_for_each.h>

#include <algorithm>
#include <map>

#include "bake/files.h"
#include "bake/ledger.h"
#include "bake/recipe.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

// The leading dot hides the ledger from IsContent, so RemoveStale leaves it in place.
constexpr std::string_view kLedgerName = ".ledger";

struct Job {
    fs::path source;
    std::string name;  // the source's place in the output folder
    LedgerEntry result;
    bool baked = false;
    std::string error;
};

/// The job that wrote each output.
using Makers = std::map<fs::path, Job*>;

bool IsContent(const fs::directory_entry& entry) {
    return entry.is_regular_file() && !entry.path().filename().string().starts_with('.');
}

std::vector<Job> ListJobs(const std::vector<Mount>& mounts) {
    std::vector<Job> jobs;
    for (const auto& [source, place] : mounts) {
        if (fs::is_regular_file(source)) jobs.push_back({source, place});
        if (!fs::is_directory(source)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            if (!IsContent(entry)) continue;
            // With source `art` and place `ui`, `art/a/b.svg` is named `ui/a/b.svg`. Normalizing
            // drops a place of ".", so that names match from run to run.
            jobs.push_back({entry.path(), (place / entry.path().lexically_relative(source)).lexically_normal()});
        }
    }
    // Folders are listed in no fixed order; sorting gives errors and the ledger a steady one.
    std::ranges::sort(jobs, {}, &Job::name);
    return jobs;
}

void Run(Job& job, const fs::path& folder, const Ledger& last, std::size_t bakerStamp) {
    const RecipeKind& kind = KindOf(job.name);
    const std::string source = ReadFile(job.source);
    // The stamp mixes content and baker, so a change in either one makes the source stale.
    job.result.stamp = std::hash<std::string>{}(source) ^ bakerStamp;

    const auto exists = [&](const std::string& output) { return fs::exists(folder / output); };
    const auto known = last.find(job.name);
    if (known != last.end() && known->second.stamp == job.result.stamp &&
        std::ranges::all_of(known->second.outputs, exists)) {
        // The old outputs are carried over, or FindMakers would not see them and RemoveStale would
        // delete them.
        job.result = known->second;
        return;
    }

    job.baked = true;
    const std::string stem = job.name.substr(0, job.name.size() - kind.ending.size());
    for (const Output& output : kind.bake(source)) {
        // Listed before it is written, so that a failed write still claims the name and an older
        // file there is kept.
        job.result.outputs.push_back(stem + output.suffix);
        WriteFile(folder / job.result.outputs.back(), output.bytes);
    }
}

/// Two sources of one output both fail, so that whichever remains is baked again.
Makers FindMakers(std::vector<Job>& jobs, const fs::path& folder) {
    Makers makers;
    for (Job& job : jobs) {
        for (const std::string& output : job.result.outputs) {
            const auto [first, isNew] = makers.emplace(folder / output, &job);
            if (isNew) continue;
            // The first maker stays in the map, so a third source of the same output fails
            // together with it too. The map points into `jobs`, which must not grow meanwhile.
            job.error = first->second->error = fmt::format("{} is made twice", output);
        }
    }
    return makers;
}

void RemoveStale(const fs::path& folder, const Makers& makers) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Children go first, so a folder that this empties is removed in the same pass.
        if (entry.is_directory()) RemoveStale(entry, makers);
        const bool stale = entry.is_directory() ? fs::is_empty(entry) : IsContent(entry) && !makers.contains(entry);
        if (stale) fs::remove(entry);
    }
}

}  // namespace

Report BakeAll(const fs::path& folder, const std::vector<Mount>& mounts, std::string_view bakerVersion) {
    const Ledger last = ReadLedger(folder / kLedgerName);
    const std::size_t bakerStamp = std::hash<std::string_view>{}(bakerVersion);
    std::vector<Job> jobs = ListJobs(mounts);
    tbb::parallel_for_each(jobs, [&](Job& job) {
        // An exception that left the task would cancel the remaining jobs; caught here, it costs
        // one source.
        try {
            Run(job, folder, last, bakerStamp);
        } catch (const std::exception& error) {
            job.error = error.what();
        }
    });
    const Makers makers = FindMakers(jobs, folder);

    Report report;
    Ledger ledger;
    for (const Job& job : jobs) {
        report.baked += job.baked ? 1 : 0;
        if (job.error.empty()) {
            ledger[job.name] = job.result;
        } else {
            report.errors.push_back(fmt::format("{}: {}", job.source.string(), job.error));
        }
    }
    WriteLedger(folder / kLedgerName, ledger);
    RemoveStale(folder, makers);
    return report;
}

}  // namespace Bake
