#pragma once

#include <string>

#include "telemetry/networking.h"

namespace Vorlan {

inline void ReportPromo(CrossPromoStatus status) {
    const Networking& networking = Networking::getInstance();
    networking.sendUserCrossPromoAdStatus(status, networking.cross_promo_ad_source);
}

/// Counts an advert of ours that starts, and reports it.
void ReportPromoStart(const std::string& bundleId, const std::string& category);

}  // namespace Vorlan
