/*
 * Registers the hub's component classes, each under a text name, in one call to
 * RegisterHubComponents. Each name is the class's own name without its namespaces, so the names
 * share one flat list and a new one must differ from those already there. The headers above are
 * needed because each registration names its class as a template argument.
 */
#include "hub/components.h"

#include "hub/chest_board/key_manager_ui.h"
#include "hub/chest_board/pg_board.h"
#include "hub/collection/item_collection_audio_manager.h"
#include "hub/collection/item_collection_model.h"
#include "hub/collection/panel_item_collection.h"
#include "hub/jigsaw/panel_jigsaw.h"
#include "hub/level_end/end_scene_ui.h"
#include "hub/level_manager_ui.h"
#include "hub/market/market_audio_manager.h"
#include "hub/market/market_character.h"
#include "hub/market/market_offers.h"
#include "hub/market/panel_market.h"
#include "hub/market/render_texture_container.h"
#include "hub/market/save_failed_notice.h"
#include "hub/mini_game_panel/panel_mini_games.h"
#include "hub/offers/level_end_offer.h"
#include "hub/offers/panel_bonus_level.h"
#include "hub/progress_bar.h"
#include "hub/screen_flash.h"
#include "hub/season_pass/panel_free_pass.h"
#include "hub/spin_wheel/panel_spin_wheel.h"
#include "hub/tournament/countdown_timer.h"
#include "hub/tournament/end_event_ui.h"
#include "hub/ui_manager.h"
#include "hub/unlock_vehicle_pop_up.h"

void RegisterHubComponents() {
    RegisterComponent<LevelManagerUI>("LevelManagerUI");
    RegisterComponent<ProgressBar>("ProgressBar");
    RegisterComponent<ScreenFlash>("ScreenFlash");
    RegisterComponent<UIManager>("UIManager");
    RegisterComponent<UnlockVehiclePopUp>("UnlockVehiclePopUp");

    // The end of a level: its screen, its meters and its offers. PanelBonusLevel and LevelEndOffer
    // live in nested namespaces, but only the last part of each is registered.
    RegisterComponent<EndSceneUI>("EndSceneUI");
    RegisterComponent<RewardMeter>("RewardMeter");
    RegisterComponent<SpinMeterLevelComplete>("SpinMeterLevelComplete");
    RegisterComponent<Jandor::BonusLevel::PanelBonusLevel>("PanelBonusLevel");
    RegisterComponent<Jandor::LevelEndOffer::LevelEndOffer>("LevelEndOffer");

    RegisterComponent<CarEVminiGameBtn>("CarEVminiGameBtn");
    RegisterComponent<Jandor::Scripts::MiniGamePanel::MiniGameItem>("MiniGameItem");
    RegisterComponent<Jandor::Scripts::MiniGamePanel::PanelMiniGames>("PanelMiniGames");

    RegisterComponent<ClaimReward>("ClaimReward");
    RegisterComponent<CountdownTimer>("CountdownTimer");
    RegisterComponent<EndEventUi>("EndEventUi");

    // The chest board's parts. PGBoard requires a ButtonReward on every chest that it spawns, so
    // the two belong together.
    RegisterComponent<CollectableKey>("CollectableKey");
    RegisterComponent<KeyManagerUI>("KeyManagerUI");
    RegisterComponent<ButtonReward>("ButtonReward");
    RegisterComponent<PanelClaimProduct>("PanelClaimProduct");
    RegisterComponent<PGBoard>("PGBoard");

    RegisterComponent<DanceAnimation>("DanceAnimation");
    RegisterComponent<MarketCharacter>("MarketCharacter");
    RegisterComponent<AdReward>("AdReward");
    RegisterComponent<MarketAudioManager>("MarketAudioManager");
    RegisterComponent<MarketItem>("MarketItem");
    RegisterComponent<PanelBuyItemPopUp>("PanelBuyItemPopUp");
    RegisterComponent<PanelCoinShortage>("PanelCoinShortage");
    RegisterComponent<PanelMarket>("PanelMarket");
    RegisterComponent<RenderTextureContainer>("RenderTextureContainer");
    RegisterComponent<SaveFailedNotice>("SaveFailedNotice");

    // The collection's parts. PanelItemCollection requires a CollectionItem on every cell that it
    // spawns, and reaches the stand and the sounds through their single instances.
    RegisterComponent<ItemCollection::Scripts::CollectionItem>("CollectionItem");
    RegisterComponent<ItemCollection::Scripts::ItemCollectionAudioManager>("ItemCollectionAudioManager");
    RegisterComponent<ItemCollection::Scripts::ItemCollectionModel>("ItemCollectionModel");
    RegisterComponent<ItemCollection::Scripts::PanelItemCollection>("PanelItemCollection");

    // The free pass, the spin wheel and the jigsaw, each panel listed with the smaller part that
    // goes with it.
    RegisterComponent<PanelFreePass>("PanelFreePass");
    RegisterComponent<PassItem>("PassItem");
    RegisterComponent<PickerWheel>("PickerWheel");
    RegisterComponent<PanelSpinWheel>("PanelSpinWheel");
    RegisterComponent<GridItem>("GridItem");
    RegisterComponent<PanelJigsaw>("PanelJigsaw");
}
