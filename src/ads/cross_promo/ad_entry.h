#pragma once

#include <string>
#include <vector>

namespace Vorlan {

/// One of our other games, as the catalogue lists it.
struct AdEntry {
    std::string name;
    std::string bundleId;
    std::string folder_name;
    std::string storelink;  ///< Its text after the last "=" is the game's package name.
    std::string icon_name;
    std::string videoname;
    std::string endcardname;
    int clipWeight = 0;  ///< Its relative chance of being picked; never negative.

    /// The asset name of one of its files. The engine loads nothing from outside the assets, whatever this says.
    std::string Resource(const std::string& file) const { return "Ads/" + folder_name + "/" + file; }
    /// What analytics calls this game's advert.
    std::string EventId(bool online) const;
};

/// A text that is no catalogue gives no entries and one warning.
std::vector<AdEntry> ParseCatalogue(std::string_view text);

/// The store link with a referrer that credits this game with the install.
std::string SetConversionURL(const std::string& storeURL);

}  // namespace Vorlan
