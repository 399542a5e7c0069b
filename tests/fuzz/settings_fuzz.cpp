// The optional settings file as any bytes.

#include "fuzz/fuzz_folder.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Platform::SettingsFile settings =
        Platform::ReadSettings(Fuzz::Store("settings.json", Fuzz::Text(data, size)));
    for (const auto& [key, value] : settings.remote) {
        if (key.empty() && value.empty()) continue;
    }
    return 0;
}
