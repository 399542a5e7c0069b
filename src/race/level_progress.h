#pragma once

#include "engine/storage/preferences.h"

/// How far the player has come in the race, as it is stored.
namespace LevelProgress {

inline constexpr const char* kIndexKey = "current_scene";
inline constexpr const char* kShownIndexKey = "current_scene_text";
inline constexpr const char* kGameModeKey = "GameMode";

/// The place of the next level in the level list, from 0. It wraps when the list ends.
inline int Index() {
    return Engine::Preferences::GetCount(kIndexKey);
}
/// The level number that the player sees, less one. It only grows.
inline int ShownIndex() {
    return Engine::Preferences::GetCount(kShownIndexKey);
}

inline bool IsTournament() {
    return Engine::Preferences::GetInt(kGameModeKey) != 0;
}
inline void SetTournament(bool running) {
    Engine::Preferences::SetInt(kGameModeKey, running ? 1 : 0);
}

inline std::string PlaysKey() {
    return "level_play_count_" + std::to_string(Index() + 1);
}
/// How often the current level has been started.
inline int Plays() {
    return Engine::Preferences::GetCount(PlaysKey());
}
inline int CountPlay() {
    return Engine::Preferences::AddInt(PlaysKey(), 1);
}

}  // namespace LevelProgress
