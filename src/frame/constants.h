#pragma once

#include <string>
#include <vector>

/// Names that otherwise unrelated parts of the game share.
namespace Constants {

// Preference keys. Saved games hold them, so their spelling stays.
inline constexpr const char* domainId = "DomainId";
inline constexpr const char* chineseVersion = "IsChineseVersion";
inline constexpr const char* SessionCounter = "gameOpenCounter";
inline constexpr const char* sound = "sound";
inline constexpr const char* vibration = "virbration";
inline constexpr const char* NoAdsFlag = "NoAdsFlag";
inline constexpr const char* crossPromoMiniAdCounter = "crossPromoMiniAdCounter";
inline constexpr const char* tagOfflineEarning = "TagOfflineEarning";
inline constexpr const char* levelUnderWater = "levelUnderWater";

/// Interstitials are numbered from here, apart from rewarded adverts, which share their report table.
inline constexpr int IntAdCountStart = 100000;
inline constexpr const char* folderResourcesAnimalIcon = "Animal/Icon/";

std::string GetMapIndexKey(int i);
std::string GetAdViewCountTag(int id);
int CoinLevelMultiplier(int score, int i);
/// `n` different first names in random order, or all 21 when asked for more.
std::vector<std::string> GetBotNameList(int n);

}  // namespace Constants
