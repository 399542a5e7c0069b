/*
 * Keeps ownership in a JSON file and the selection of each kind in the preferences. Questions
 * about ownership go through GetMarketData, which reads the file anew and repairs it if it cannot
 * be parsed. Changes run from SaveSelectedId through SaveItem to Write, and the result of the
 * write travels back up, so that a selection is stored only after its item is on record. The prize
 * methods choose from NotOwned, the catalogue less the recorded ids.
 */
#include "hub/market/market_data_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "engine/storage/safe_file.h"
#include "hub/jigsaw/jigsaw_skins.h"

namespace {

using enum MarketItemType;

constexpr std::array kWornKinds = {Skin, DanceMove, Hat};

int FirstOf(MarketItemType type) {
    // Needs at least one catalogue entry of the kind.
    return MarketItemData::GetAllMarketInfo(type).front().id;
}

bool IsListed(int id, MarketItemType type) {
    return std::ranges::count(MarketItemData::GetAllMarketInfo(type), id, &MarketItemInfo::id) > 0;
}

bool Holds(const MarketData& data, int id) {
    return std::ranges::count(data.AllItem, id) > 0;
}

std::optional<MarketData> Parse(std::string_view text) {
    const Json json = ParseUntrusted(text);
    if (!json.is_object() || !json.contains("AllItem") || !json["AllItem"].is_array()) return std::nullopt;
    MarketData data;
    for (const Json& id : json["AllItem"]) {
        // One entry that is not an integer rejects the whole list, so the file counts as damaged
        // rather than being read in part.
        if (!id.is_number_integer()) return std::nullopt;
        data.AllItem.push_back(id.get<int>());
    }
    return data;
}

}  // namespace

MarketDataManager& MarketDataManager::Instance() {
    static MarketDataManager instance;
    return instance;
}

MarketDataManager::MarketDataManager() : saveFile(Application().dataFolder / "MarketData.xyz") {
    // AddDefault runs while the shared instance is still being built, so nothing it calls may go
    // through Instance().
    if (!GetMarketData()) AddDefault();
}

void MarketDataManager::AddDefault() {
    for (const MarketItemType type : kWornKinds) SaveSelectedId(FirstOf(type), type);
}

int MarketDataManager::GetSelectedId(MarketItemType type) const {
    // The id names a texture or a model, so one that the catalogue does not know must not get out.
    const int id = Preferences::GetInt(NameOf(type));
    if (IsListed(id, type)) return id;
    // Dresses have no default item here, so an unlisted one falls back to 0.
    return type == Dress ? 0 : FirstOf(type);
}

bool MarketDataManager::SaveSelectedId(int id, MarketItemType type) {
    // Worn only once owned: a record that fails must leave nothing in use that was not paid for.
    if (!SaveItem(id)) return false;
    Preferences::SetInt(NameOf(type), id);
    return true;
}

bool MarketDataManager::SaveItem(int id) {
    MarketData data = GetMarketData().value_or(MarketData());
    // An owned item succeeds without a write, so ids are not recorded twice and selecting an owned
    // item does not depend on the disk.
    if (Holds(data, id)) return true;
    data.AllItem.push_back(id);
    return Write(data);
}

std::optional<MarketData> MarketDataManager::GetMarketData() const {
    std::error_code ignored;
    // With the error code, a failed check does not throw; it counts as no file.
    if (!std::filesystem::exists(saveFile, ignored)) return std::nullopt;
    if (auto data = Parse(ReadFile(saveFile).value_or(""))) return data;
    // The damaged file must be moved away first, because Rebuild writes to the same path.
    KeepAside(saveFile);
    return Rebuild();
}

bool MarketDataManager::IsMyItem(int id) const {
    return Holds(GetMarketData().value_or(MarketData()), id);
}

int MarketDataManager::GetHatItemToUnlock() const {
    const std::vector<int> hats = NotOwned(Hat);
    // NotOwned keeps the catalogue's order, so hats are won in that order and not at random.
    return hats.empty() ? FirstOf(Hat) : hats.front();
}

int MarketDataManager::GetRandomSkinItemToUnlock() const {
    const std::vector<int> skins = NotOwned(Skin);
    return skins.empty() ? FirstOf(Skin) : Random::Pick(skins);
}

int MarketDataManager::GetRandomItemToUnlock() const {
    const std::vector<int> hats = NotOwned(Hat);
    const bool wantsHat = Random::Range(0, 2) == 0 || NotOwned(Skin).empty();
    // With no skins left the hat is certain, and with no hats left the choice falls to the skins.
    // With neither, the skin method answers its first item.
    return wantsHat && !hats.empty() ? Random::Pick(hats) : GetRandomSkinItemToUnlock();
}

bool MarketDataManager::IsFreeItemAvailable() const {
    return !NotOwned(Skin).empty() || !NotOwned(Hat).empty();
}

MarketItemType MarketDataManager::GetMarketItemType(int id) {
    if (IsListed(id, Hat)) return Hat;
    // Whatever is neither a hat nor a dance counts as a skin, even an id that is in no list.
    return IsListed(id, DanceMove) ? DanceMove : Skin;
}

bool MarketDataManager::IsJigsawProductSkin(int id) {
    return std::ranges::count(JigsawProductIdList, id) > 0;
}

std::vector<int> MarketDataManager::NotOwned(MarketItemType type) const {
    const MarketData data = GetMarketData().value_or(MarketData());
    std::vector<int> ids;
    for (const MarketItemInfo& item : MarketItemData::GetAllMarketInfo(type)) {
        if (!Holds(data, item.id)) ids.push_back(item.id);
    }
    return ids;
}

MarketData MarketDataManager::Rebuild() const {
    MarketData data;
    for (const MarketItemType type : kWornKinds) data.AllItem.push_back(FirstOf(type));
    for (const MarketItemType type : kWornKinds) {
        // A selection equal to its default is already in the list. If only the hat differs from
        // the default, the result holds four ids.
        if (const int id = GetSelectedId(type); !Holds(data, id)) data.AllItem.push_back(id);
    }
    Write(data);
    return data;
}

bool MarketDataManager::Write(const MarketData& data) const {
    // Writes the complete list each time, so callers must pass every owned id and not just the new
    // one.
    return WriteFileSafely(saveFile, Json{{"AllItem", data.AllItem}}.dump());
}
