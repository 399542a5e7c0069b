/*
 * Reads the cross-promotion catalogue into entries, and derives analytics names and referrer links
 * from store links.
 */
#include "ads/cross_promo/ad_entry.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/storage/json_member.h"
#include "engine/storage/safe_file.h"
#include "frame/strings.h"

using namespace Engine;

namespace Vorlan {

// A link ending in "=com.abc.racer" gives "OwnAdOFF_DVD_abcracer" when offline.
std::string AdEntry::EventId(bool online) const {
    const auto pieces = Strings::Split(Strings::Split(storelink, "=").back(), ".");
    std::string id = online ? "OwnAdON_DVD_" : "OwnAdOFF_DVD_";
    // Starts at 1 to drop the leading piece, so a package name without a dot leaves only the
    // prefix.
    for (std::size_t i = 1; i < pieces.size(); ++i) id += pieces[i];
    return id;
}

std::vector<AdEntry> ParseCatalogue(std::string_view text) {
    const Json catalogue = ParseUntrusted(text);
    const auto ads = catalogue.find("ads");
    if (ads == catalogue.end() || !ads->is_array()) {
        LogWarning("The cross-promotion catalogue is malformed, and counts as empty.");
        return {};
    }
    std::vector<AdEntry> entries;
    for (const Json& ad : *ads) {
        const auto field = [&ad](const char* key) { return MemberOr<std::string>(ad, key, ""); };
        // The values are matched by position, so they must keep the order of AdEntry's fields. A
        // weight of -3 becomes 0.
        entries.push_back({field("name"), field("bundleId"), field("folder_name"), field("storelink"),
                           field("icon_name"), field("videoname"), field("endcardname"),
                           std::max(MemberOr(ad, "clipWeight", 0), 0)});
    }
    return entries;
}

// The link must already have a query, since this adds to it with "&". The escapes %3D and %26
// stand for "=" and "&", which keeps both utm values inside the single referrer parameter.
std::string SetConversionURL(const std::string& storeURL) {
    return storeURL + "&referrer=utm_source%3D" + Application().identifier + "%26utm_medium%3D_Vorlan_AD";
}

}  // namespace Vorlan
