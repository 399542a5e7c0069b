/*
 * Builds one button for each configured mini-game, and each button loads its game's scene.
 */
#include "hub/mini_game_panel/panel_mini_games.h"

#include "frame/list_extensions.h"

namespace Jandor::Scripts::MiniGamePanel {

void MiniGameItem::Bind(Binder& settings) {
    settings.Link("itemButton", itemButton);
    settings.Link("gameIcon", gameIcon);
    settings.Link("gameTitle", gameTitle);
}

void MiniGameItem::Init(const MiniGameData& data) {
    Self().name = "miniGame_" + data.sceneName;
    gameIcon->SetSprite(data.gameIcon);
    gameTitle->SetText(data.title);
    // The scene's name is copied into the handler, so a later tap does not depend on the data
    // passed in.
    itemButton->onClick.Subscribe(this, [scene = data.sceneName] { Scenes::Load(scene); });
}

void PanelMiniGames::Bind(Binder& settings) {
    settings.Required("MiniGameDataList", MiniGameDataList);
    settings.Required("miniGameItem", miniGameItem);
    settings.Link("contentTr", contentTr);
}

void PanelMiniGames::OnFirstFrame() {
    // Shuffles the panel's own list in place before the loop, because the buttons are spawned in
    // list order.
    ListExtensions::Shuffle(MiniGameDataList);
    for (const MiniGameData& game : MiniGameDataList) Spawn(miniGameItem, contentTr).Require<MiniGameItem>().Init(game);
}

}  // namespace Jandor::Scripts::MiniGamePanel
