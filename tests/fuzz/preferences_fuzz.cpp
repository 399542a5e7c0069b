// The player's preferences file as any bytes: reading it, and what is rescued from it, must hold together.

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "fuzz/fuzz_folder.h"

namespace Preferences = Engine::Preferences;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = Fuzz::Store("preferences.json", Fuzz::Text(data, size));
    Preferences::Open(file);
    // A rescued file is written again, and must then parse whole.
    if (const auto stored = Engine::ReadFile(file); stored && stored->size() != size) {
        if (!Engine::Json::parse(*stored, nullptr, false).is_object()) Fuzz::Broken();
    }
    for (const char* key : {"LifeTimeScore", "current_scene", "sound", "deviceId", ""}) {
        Preferences::GetFloat(key);
        Preferences::GetString(key);
        if (Preferences::GetCount(key) < 0 || Preferences::GetIndex(key, 3) >= 3) Fuzz::Broken();
        Preferences::AddInt(key, Preferences::GetInt(key));
    }
    if (!Preferences::Save()) Fuzz::Broken();
    return 0;
}
