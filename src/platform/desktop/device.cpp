#include "platform/device.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "platform/settings.h"

namespace Platform::Device {
namespace {

constexpr std::string_view kIdKey = "deviceId";
/// A window stands for a device, not for the desk's monitor: at this density a 540 x 960 window measures a phone's
/// 6.1 inches and 768 x 1024 a small tablet's 7.1.
constexpr float kStandInDpi = 180;

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"ar", "Arabic"},  {"de", "German"},  {"en", "English"},    {"es", "Spanish"},    {"fr", "French"},
    {"hi", "Hindi"},   {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},     {"nl", "Dutch"},
    {"pl", "Polish"},  {"ru", "Russian"}, {"sv", "Swedish"},    {"pt", "Portuguese"}, {"th", "Thai"},
    {"tr", "Turkish"}, {"zh", "Chinese"}, {"id", "Indonesian"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

/// Such as "de_DE", without its encoding. The plain "C" locale counts as English.
std::string Locale() {
    // The first variable that is set and not empty wins, in the order of precedence that POSIX
    // gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view whole = value;
        // "de_DE.UTF-8" and "de_DE@euro" both become "de_DE"; a value with neither mark stays
        // whole. "C.UTF-8" is cut to "C" and so becomes "en".
        const std::string_view name = whole.substr(0, whole.find_first_of(".@"));
        return std::string(name == "C" || name == "POSIX" ? "en" : name);
    }
    return "en";
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

std::string UniqueId() {
    std::string id = Engine::Preferences::GetString(kIdKey);
    if (id.empty()) {
        Engine::Generator chance = Engine::Random::NewGenerator(kIdKey);
        // Each half is padded to 16 hexadecimal digits, so 255 gives "00000000000000ff" and
        // leading zeros don't shorten the id.
        for (int half = 0; half < 2; ++half) id += fmt::format("{:016x}", chance.Next());
        Engine::Preferences::SetString(kIdKey, id);
    }
    return id;
}

std::string Model() {
    return "Desktop";
}

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string Processor() {
    return System().machine;
}

int ApiLevel() {
    return Settings().apiLevel;
}

std::string Language() {
    const std::string locale = Locale();
    // Tested on the full locale before the table, which would answer plain "Chinese" for them all.
    if (locale == "zh_CN" || locale == "zh_SG") return "ChineseSimplified";
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") return "ChineseTraditional";
    for (const auto& [code, name] : kLanguages) {
        // Compares the part before the underscore: "de_DE" gives "de" and so "German", and a bare
        // "en" stays whole.
        if (code == locale.substr(0, locale.find('_'))) return name;
    }
    return "Unknown";
}

std::optional<std::string> CountryCode() {
    const std::string locale = Locale();
    const auto separator = locale.find('_');
    if (separator == std::string::npos) return std::nullopt;
    return locale.substr(separator + 1);
}

long UtcOffset(double unixSeconds) {
    const auto moment = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // The offset is in seconds east of UTC and includes daylight saving at that moment, so one
    // place can give 3600 in winter and 7200 in summer. A time that can't be converted gives 0.
    return localtime_r(&moment, &local) ? local.tm_gmtoff : 0;
}

bool IsNetworkReachable() {
    // Reads the list of failing calls directly, so asking leaves no line in the log.
    return !Settings().failing.contains("device.network");
}

bool IsMobile() {
    return !Engine::Application().isEditor;
}

float Dpi() {
    return kStandInDpi;
}

}  // namespace Platform::Device
