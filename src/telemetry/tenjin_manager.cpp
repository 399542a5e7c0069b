/*
 * Keeps a score, capped at 63, that grows with ad impressions and purchases, and reports its whole
 * part through Firebase. Both increments go through AddAndStore, which saves the score and calls
 * TrackConversionValue when the whole part passes the last one sent. OnCreate loads the saved
 * score, so it has to run before an increment. Connecting to Tenjin is separate from this and
 * depends on the remote switch.
 */
#include "telemetry/tenjin_manager.h"

#include "engine/storage/preferences.h"
#include "frame/strings.h"
#include "frame/tag_manager.h"
#include "platform/attribution.h"
#include "platform/settings.h"
#include "telemetry/clock_ticks.h"
#include "telemetry/firebase_manager.h"

namespace Vorlan {
namespace {

constexpr std::string_view kValueKey = "ConversionValue";
constexpr std::string_view kLastSentKey = "LastSentConversionValue";
constexpr std::string_view kInstallTrackedKey = "IsInstallTracked";
constexpr std::string_view kInstallTimeKey = "InstallDateTime";

constexpr float kHighestValue = 63;
/// Past the threshold an impression is worth half as much with each step, this many times, and then nothing.
constexpr int kImpressionHalvings = 9;
/// From this much on, a purchase earns one step for each band of money that it covers.
constexpr float kFirstBandStart = 1.25f;
constexpr float kPurchaseBands[] = {0.5f, 1, 2, 4, 8, 16, 32};

// With a threshold of 10 and a step of 5, a score of 9 earns 1, 12 earns 0.5 and 15 earns 0.25.
// From 55 on it earns nothing.
float ImpressionWorth(float value) {
    const auto threshold = static_cast<float>(TagManager::GetInitialCVThresholdForImpression());
    const auto step = static_cast<float>(TagManager::GetCVStepForImpression());
    for (int k = 0; k <= kImpressionHalvings; ++k) {
        if (value < threshold + k * step) return std::ldexp(1.0f, -k);
    }
    return 0;
}

// With a threshold of 10 and a step of 4, an amount of 1 is worth 10. An amount of 2 starts at 14
// with 0.75 left: the first band is full and adds 4, the next is a quarter full and adds 1, which
// makes 19. The bands end at 64.75, so larger amounts are worth no more than 65.
float PurchaseWorth(int amount) {
    if (amount <= 0) return 0;
    const auto step = static_cast<float>(TagManager::GetCVStepForPurchase());
    auto worth = static_cast<float>(TagManager::GetInitialCVThresholdForPurchase());
    if (amount < 2) return worth;
    worth += step;
    float left = static_cast<float>(amount) - kFirstBandStart;
    for (const float band : kPurchaseBands) {
        worth += step * std::clamp(left / band, 0.0f, 1.0f);
        left -= band;
    }
    return worth;
}

void Connect() {
    Platform::Tenjin::Connect(Platform::Settings().keys.tenjinApiKey);
}

}  // namespace

void TenjinManager::OnCreate() {
    OnDemand::OnCreate();
    conversionValue = Preferences::GetFloat(kValueKey);
}

void TenjinManager::Init() {
    // The flag is set only once the switch is on, so a call made too early does not block a later
    // one.
    if (initialized || !TagManager::IsTenjinEnabled()) return;
    initialized = true;
    Connect();
}

void TenjinManager::OnPause(bool paused) {
    // Connects again on each return to the game, but only after Init has done so.
    if (!paused && initialized) Connect();
}

void TenjinManager::IncrementConversionValueForImpression() {
    AddAndStore(ImpressionWorth(conversionValue));
}

void TenjinManager::IncrementConversionValueForPurchase(int purchaseAmount) {
    AddAndStore(PurchaseWorth(purchaseAmount));
}

void TenjinManager::AddAndStore(float amount) {
    conversionValue = std::min(conversionValue + amount, kHighestValue);
    Preferences::SetFloat(kValueKey, conversionValue);
    // Only whole steps count: going from 12.2 to 12.9 with 12 already sent reports nothing.
    if (static_cast<int>(conversionValue) > Preferences::GetInt(kLastSentKey)) TrackConversionValue();
}

void TenjinManager::TrackConversionValue() const {
    // The first call only starts the lifetime clock. It leaves the last sent value alone, so the
    // next increment comes here again and can send.
    if (Preferences::GetInt(kInstallTrackedKey) == 0) {
        Preferences::SetInt(kInstallTrackedKey, 1);
        Preferences::SetString(kInstallTimeKey, std::to_string(LocalClockTicks()));
        return;
    }
    const auto installed = static_cast<double>(Strings::ParseLong(Preferences::GetString(kInstallTimeKey)).value_or(0));
    const double hours = (static_cast<double>(LocalClockTicks()) - installed) / kTicksPerSecond / 3600;
    // The lifetime is in hours; after it the score still grows and is saved, but is no longer
    // reported.
    if (hours > TagManager::GetConversionValueLifetime()) return;
    Preferences::SetInt(kLastSentKey, static_cast<int>(conversionValue));
    FirebaseManager::Analytics_ConversionValueUpdated(static_cast<int>(conversionValue));
}

}  // namespace Vorlan
