#pragma once

#include "frame/singletons.h"

namespace project::climber {

class FinishLine;

enum class PlayerType { Player, AI };

/// Starts the race and decides it.
class GameManager : public Singleton<GameManager> {
public:
    static inline Event<> onGameStarted;
    static inline Event<> onGameEnd;

    void StartGame();
    void EndGame() { onGameEnd.Raise(); }
    /// The first to arrive wins; a player who comes later has lost.
    void ReachedFinishLine(PlayerType playerType, FinishLine& finishLine);

    bool IsStoreOpen = true;  ///< Nothing can be drawn meanwhile.
    int reachedFinishLineCount = 0;
};

}  // namespace project::climber
