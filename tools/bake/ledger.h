#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Bake {

/// What came of one source, and from which content and which baker.
struct LedgerEntry {
    std::size_t stamp = 0;
    std::vector<std::string> outputs;  // relative to the output folder
};

/// The memory of the last run, by source name.
using Ledger = std::map<std::string, LedgerEntry>;

/// A missing or damaged ledger only means that more is baked again.
Ledger ReadLedger(const std::filesystem::path& path);
void WriteLedger(const std::filesystem::path& path, const Ledger& ledger);

}  // namespace Bake
