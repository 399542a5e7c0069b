#pragma once

#include <string>
#include <vector>

namespace Jandor::Scripts {

/// Finds the level template for the stored level index, through the remote list of level ids.
/// Whatever cannot be found is drawn at random, anew at every question.
class LevelPrefabManager {
public:
    static LevelPrefabManager& Instance();
    /// The template file of a level.
    static std::string TemplateOf(const std::string& id) { return "race/levels/" + id; }

    std::string GetCurrentLevelId();
    // These answer one of `GM::LevelPrefabs`.
    std::string GetCurrentLevelPrefab();
    std::string GetLevelPrefab(int levelId) const;

private:
    /// The remote list as last read; before that, every level in its own order.
    std::vector<std::string> levelIdList = EveryLevelInOrder();

    static std::vector<std::string> EveryLevelInOrder();
};

}  // namespace Jandor::Scripts
