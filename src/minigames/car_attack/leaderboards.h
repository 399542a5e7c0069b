#pragma once

#include "minigames/car_attack/match.h"

namespace CarAttack {

/// The top three, live during the match.
class Leaderboard : public Component {
public:
    void EnableLeaderboard() { Self().Show(); }
    void DisableLeaderboard() { Self().Hide(); }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<Ref<Text>> nameTexts;
    std::vector<Ref<Text>> positionTexts;
};

/// The four highest levels, each by the car whose name sorts first.
std::vector<Standing> FinalStandings(std::vector<Standing> cars);

/// The final standings, as they are when it is first shown.
class AiLeaderBoard : public Component {
public:
    void UpdateLeaderboard();

    void Bind(Binder& settings) override;
    void OnFirstFrame() override { UpdateLeaderboard(); }

private:
    std::vector<Ref<Text>> nameTexts;
    std::vector<Ref<Text>> levelTexts;
};

}  // namespace CarAttack
