#pragma once

#include "engine/ui/ui.h"
#include "race/mini_game_data.h"

namespace Jandor::Scripts::MiniGamePanel {

/// One mini-game's button.
class MiniGameItem : public Component {
public:
    void Init(const MiniGameData& data);

    void Bind(Binder& settings) override;

private:
    Ref<Button> itemButton;
    Ref<Image> gameIcon;
    Ref<Text> gameTitle;
};

/// The hub's row of mini-games, in a new order every time.
class PanelMiniGames : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    std::vector<MiniGameData> MiniGameDataList;
    std::string miniGameItem;
    Ref<Object> contentTr;
};

}  // namespace Jandor::Scripts::MiniGamePanel

/// The hub's own button to the car-evolution game.
class CarEVminiGameBtn : public Component {
public:
    void LoadMiniGame() { Scenes::Load("CarEvMiniGame"); }

    void OnCreate() override { Self().Require<Button>().onClick.Subscribe(this, &CarEVminiGameBtn::LoadMiniGame); }
};
