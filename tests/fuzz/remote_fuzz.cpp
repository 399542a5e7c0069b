// Remote values as any text: one "key=value" a line. Every typed read answers something usable.

#include <map>

#include "frame/strings.h"
#include "frame/tag_manager.h"
#include "fuzz/fuzz_folder.h"

namespace {

// Kept outside the function because the reader installed below captures nothing. The transparent
// comparison lets it look up a string_view without building a string.
std::map<std::string, std::string, std::less<>> values;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    values.clear();
    for (const std::string& line : Strings::Split(Fuzz::Text(data, size), "\n")) {
        const auto cut = line.find('=');
        // Cuts at the first equals sign, so "a=b=c" stores "b=c" under a. A later line with the
        // same key replaces the earlier one.
        if (cut != std::string::npos) values[line.substr(0, cut)] = line.substr(cut + 1);
    }
    TagManager::remoteText = [](std::string_view key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    };
    TagManager::currentLevelName = [] { return std::string("102"); };

    for (const Platform::Parameter& key : TagManager::Defaults()) {
        // Every key goes through all three reads, whatever type its default has.
        TagManager::Int({key.name, 0});
        TagManager::IntList({key.name, "1"});
        TagManager::String({key.name, ""});
    }
    // Both lists must hold something even when the remote text is unusable.
    if (TagManager::GetAdSequence().empty() || TagManager::GetIDFAPromptShowLevels().empty()) Fuzz::Broken();
    TagManager::GetLevelPrefabList();
    TagManager::GetLevelVehicleId();
    TagManager::GetBotActiveStatus();
    TagManager::GetInterDisabledDevices();
    return 0;
}
