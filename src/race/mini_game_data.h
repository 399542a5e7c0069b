/*
 * Describes one mini-game and reads it from the settings data.
 */
#pragma once

#include "engine/prelude.h"

namespace Jandor::Scripts::MiniGamePanel {

struct MiniGameData {
    std::string sceneName;
    std::string gameIcon;  ///< The name of its picture.
    std::string title;
};

inline void Read(const Data& data, MiniGameData& game) {
    data.AllowOnly({"sceneName", "gameIcon", "title"});
    // Filled by position, so the order must match the struct's members. Only `sceneName` has no
    // fallback.
    game = {data.Get<std::string>("sceneName"), data.Get("gameIcon", std::string()), data.Get("title", std::string())};
}

}  // namespace Jandor::Scripts::MiniGamePanel
