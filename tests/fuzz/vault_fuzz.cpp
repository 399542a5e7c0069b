// The vault of reported milestones as any bytes: a milestone put in is there afterwards, and in the file.

#include "engine/core/application.h"
#include "fuzz/fuzz_folder.h"
#include "telemetry/user_stats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Application().dataFolder = Fuzz::Folder();
    const auto file = Fuzz::Store("eventsvault.json", Fuzz::Text(data, size));
    Vorlan::UserStats& stats = Vorlan::UserStats::GetInstance();
    stats.SetUserStatus();
    stats.SendMilestoneOnce("battle_complete_1");
    if (!stats.IsKeyPresent("battle_complete_1")) Fuzz::Broken();
    if (Engine::ReadFile(file).value_or("").find("\"battle_complete_1\"") == std::string::npos) Fuzz::Broken();
    return 0;
}
