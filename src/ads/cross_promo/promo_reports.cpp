/*
 * Counts the start in the saved preferences and in the running total, and describes the advert on
 * the shared `Networking` object before the report is sent.
 */
#include "ads/cross_promo/promo_reports.h"

#include "engine/storage/preferences.h"

namespace Vorlan {

void ReportPromoStart(const std::string& bundleId, const std::string& category) {
    Networking& networking = Networking::getInstance();
    Engine::Preferences::AddInt(Networking::kCrossPromoCounterKey, 1);
    ++networking.total_cross_promo_ad_show_counter;
    networking.cross_promo_ad_bundle_id = bundleId;
    networking.cross_promo_ad_category = category;
    networking.cross_promo_ad_type = "3";
    ReportPromo({.ad_start = true});
}

}  // namespace Vorlan
