/*
 * Lays the entries' weights end to end as ranges of whole numbers, so that one random draw lands
 * in the range of one entry. `SetEntries` builds the ranges and must come before `SelectByWeight`,
 * which pairs `adsWeight[i]` with `allAdsGP[i]`. Both libraries fill themselves from a catalogue
 * in their first frame.
 */
#include "ads/cross_promo/ads_library.h"

#include <limits>

#include "engine/core/application.h"
#include "frame/app_delegate.h"
#include "frame/strings.h"

namespace Vorlan {
namespace {

constexpr std::string_view kCatalogue = "Ads/AdsGP.json";
constexpr std::string_view kChineseCatalogue = "Ads/AdsGP_CN.json";

}  // namespace

void WeightedLibrary::SetEntries(std::vector<AdEntry> entries) {
    allAdsGP = std::move(entries);
    adsWeight.clear();
    totalWeight = 0;
    selectedAd.reset();
    for (const AdEntry& entry : allAdsGP) {
        const int start = totalWeight;
        // Weights of 3, 0 and 2 give the ranges 0 to 2, 3 to 2 (which no draw can match) and 3 to
        // 4. The cap keeps the sum from overflowing `int`.
        totalWeight += std::min(entry.clipWeight, std::numeric_limits<int>::max() - totalWeight);
        adsWeight.push_back({start, totalWeight - 1});
    }
}

void WeightedLibrary::SelectByWeight() {
    const int draw = Random::Range(0, totalWeight);
    for (std::size_t i = 0; i < adsWeight.size(); ++i) {
        if (draw >= adsWeight[i].start && draw <= adsWeight[i].end) selectedAd = allAdsGP[i];
    }
    if (!selectedAd && !allAdsGP.empty()) selectedAd = allAdsGP.front();
}

void AdsLibrary::Read(std::string_view catalogue) {
    std::vector<AdEntry> entries = ParseCatalogue(catalogue);
    // Filtered before the ranges are built, so a dropped entry takes up no part of the draw.
    std::erase_if(entries, [](const AdEntry& entry) {
        return Strings::Trim(entry.bundleId).empty() || entry.bundleId == Application().identifier;
    });
    SetEntries(std::move(entries));
}

void AdsLibrary::OnFirstFrame() {
    Self().KeepAcrossScenes();
    Read(ReadAsset(AppDelegate::sharedManager().IsChineseVersion() ? kChineseCatalogue : kCatalogue));
}

void AdsLibraryMini::OnFirstFrame() {
    SetEntries(ParseCatalogue(ReadAsset(kCatalogue)));
}

}  // namespace Vorlan
