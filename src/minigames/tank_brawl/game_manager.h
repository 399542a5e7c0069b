#pragma once

#include "engine/core/routine.h"
#include "engine/prelude.h"

namespace IdleShooter {

/// One match of the brawl: the arena, the bots left, and the end, which comes once.
class GameManagerIdle : public Component {
public:
    /// The first one made.
    static inline Ref<GameManagerIdle> Instance;

    Ref<Object> player;
    bool started = false;
    bool gameOver = false;
    Ref<Object> botParent;
    int BotCount = 0;
    int BotCountMax = 0;
    std::vector<std::string> animalList;  ///< Tank models: the player takes the first, each bot any.
    std::vector<Ref<Object>> waypoints;
    std::vector<Ref<Object>> environmentObjects;
    std::string mapCountKey = "gameCountkeyIdle";
    int mapCount = 0;

    bool Running() const { return started && !gameOver; }
    /// The player's tank is a wreck, or gone: the match is lost, even before the wreck reports it.
    bool PlayerDestroyed() const;
    /// Whether the ended match was won; meaningless while it runs.
    bool Won() const { return won; }

    void win() { EndMatch(true); }
    void loose() { EndMatch(false); }
    void levelUp() const;
    void updateZombieCountBar() const;
    void Play();
    /// The bookkeeping of a destroyed bot: score, count, bar, kills and a level-up every second kill.
    void BotDestroyed();

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void EndMatch(bool outcome);
    Routine GameOver();

    bool won = false;
};

}  // namespace IdleShooter
