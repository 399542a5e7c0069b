/*
 * Turns the stored level index into a template id in two steps: the index picks an id from the
 * remote list, and that id must then be among `GM::LevelPrefabs`. A miss at either step draws at
 * random from the list concerned, so `GM` has to exist with its templates filled in.
 */
#include "race/level_prefab_manager.h"

#include "frame/tag_manager.h"
#include "race/gm.h"
#include "race/level_progress.h"

namespace Jandor::Scripts {
namespace {

std::string KnownOrRandom(const std::string& id) {
    const std::vector<std::string>& known = GM::Instance().LevelPrefabs;
    return std::ranges::count(known, id) > 0 ? id : Random::Pick(known);
}

}  // namespace

LevelPrefabManager& LevelPrefabManager::Instance() {
    static LevelPrefabManager instance;
    return instance;
}

std::vector<std::string> LevelPrefabManager::EveryLevelInOrder() {
    constexpr int kFirstId = 101;
    constexpr int kLastId = 144;
    std::vector<std::string> ids;
    for (int id = kFirstId; id <= kLastId; ++id) ids.push_back(std::to_string(id));
    return ids;
}

std::string LevelPrefabManager::GetCurrentLevelId() {
    // Read again at each call, so a changed remote list counts from the next question on.
    levelIdList = TagManager::GetLevelPrefabList();
    const auto index = static_cast<std::size_t>(LevelProgress::Index());
    // With 44 ids, index 43 takes the last one and index 44 draws at random.
    return index < levelIdList.size() ? levelIdList[index] : Random::Pick(levelIdList);
}

std::string LevelPrefabManager::GetCurrentLevelPrefab() {
    return KnownOrRandom(GetCurrentLevelId());
}

std::string LevelPrefabManager::GetLevelPrefab(int levelId) const {
    return KnownOrRandom(std::to_string(levelId));
}

}  // namespace Jandor::Scripts
