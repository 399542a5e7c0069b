#pragma once

#include <optional>

#include "ads/cross_promo/ad_entry.h"
#include "engine/prelude.h"

namespace Vorlan {

/// The games that can be promoted, and the choice among them.
class WeightedLibrary : public Component {
public:
    /// The draws that pick an entry, both ends included. Empty for a weight of 0.
    struct Interval {
        int start = 0;
        int end = 0;

        bool operator==(const Interval&) const = default;
    };

    void SetEntries(std::vector<AdEntry> entries);
    /// Draws `selectedAd` by weight. When no entry has any, the last pick stays, which at first is the first entry.
    void SelectByWeight();

    std::vector<AdEntry> allAdsGP;
    std::vector<Interval> adsWeight;
    int totalWeight = 0;
    std::optional<AdEntry> selectedAd;  ///< None while the library is empty.
};

/// For the full-screen advert and the rectangle: the edition's catalogue, without this game itself.
class AdsLibrary : public WeightedLibrary {
public:
    void Read(std::string_view catalogue);
    void OnFirstFrame() override;

    std::optional<AdEntry> CPMini_SelectedAd;
};

/// For the mini panel: all of the common catalogue.
class AdsLibraryMini : public WeightedLibrary {
public:
    void OnFirstFrame() override;
};

}  // namespace Vorlan
