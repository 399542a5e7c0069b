/*
 * Keeps the ledger as text, one line per source: quoted name, stamp, quoted outputs. The quotes
 * let names contain spaces.
 */
#include "bake/ledger.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "bake/files.h"

namespace Bake {

Ledger ReadLedger(const std::filesystem::path& path) {
    Ledger ledger;
    // A missing file leaves the stream failed, so the loop never runs.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string source;
        LedgerEntry entry;
        // If the name or stamp cannot be read, the stream stays failed and the entry gets no
        // outputs.
        fields >> std::quoted(source) >> entry.stamp;
        for (std::string output; fields >> std::quoted(output);) entry.outputs.push_back(output);
        ledger[source] = entry;
    }
    return ledger;
}

void WriteLedger(const std::filesystem::path& path, const Ledger& ledger) {
    std::ostringstream text;
    for (const auto& [source, entry] : ledger) {
        text << std::quoted(source) << ' ' << entry.stamp;
        for (const std::string& output : entry.outputs) text << ' ' << std::quoted(output);
        text << '\n';
    }
    WriteFile(path, text.str());
}

}  // namespace Bake
