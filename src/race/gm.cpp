/*
 * Leads a level from its first frame to the running race and its end screens. OnFirstFrame picks
 * the mode, loads the track or offers a bonus level, and sets up the hub; StartIt then hides the
 * hub, sets the follower's speed and reports the start. A press, an accepted bonus and a start
 * from the collection all meet in StartIt, where the StartGame flag lets only the first through.
 */
#include "race/gm.h"

#include "engine/ui/ui.h"
#include "frame/sound_manager.h"
#include "frame/tag_manager.h"
#include "hub/collection/item_collection_data_manager.h"
#include "hub/jigsaw/panel_jigsaw.h"
#include "hub/ui_manager.h"
#include "hub/unlock_vehicle_pop_up.h"
#include "race/level_details.h"
#include "race/level_prefab_manager.h"
#include "race/level_progress.h"
#include "race/racer/player.h"
#include "race/racer/race_path_follower.h"
#include "telemetry/app_metrica_manager.h"
#include "telemetry/data_sender.h"
#include "telemetry/user_stats.h"

namespace {

using ItemCollection::Scripts::ItemCollectionDataManager;

constexpr float kStartSpeed = 0.5f;
constexpr float kLastVehicleStartSpeed = 3.3f;

/// Sends a milestone the first time that its flag is found unset.
void ReportFirst(const char* flagKey, const std::string& milestone) {
    // The flag is stored in Preferences, so the milestone is not repeated in later sessions while
    // the flag remains.
    if (Preferences::GetInt(flagKey) != 0) return;
    Preferences::SetInt(flagKey, 1);
    Vorlan::UserStats::GetInstance().SendUnpaidPlayerProgressionStatus(milestone);
    Vorlan::UserStats::GetInstance().InsertKeyToEventsVault(milestone);
}

}  // namespace

// Each field is paired with a text key that is spelled alike but not tied to it by the compiler,
// so renaming a field does not rename its key.
void GM::Bind(Binder& settings) {
    Singleton::Bind(settings);
    settings.Link("player", player);
    settings.Link("pathFollower", pathFollower);
    settings.Link("_camera", _camera);
    settings.Required("_unlockVehiclePopUpPrefab", _unlockVehiclePopUpPrefab);
    settings.Required("BotPrefab", BotPrefab);
    settings.Link("BotTransform", BotTransform);
    settings.Required("LevelPrefabs", LevelPrefabs);
    settings.Required("MiniGameDataList", MiniGameDataList);

    settings.Link("CTA", CTA);
    settings.Link("ctaButton", ctaButton);
    settings.Link("EndScene", EndScene);
    settings.Link("PopUI", PopUI);
    settings.Link("WelcomeUI", WelcomeUI);
    settings.Link("ButtonStart", ButtonStart);
    settings.Link("StartUI", StartUI);
    settings.Link("LevelCompleteUI", LevelCompleteUI);
    settings.Link("LevelCompleteUI_Event", LevelCompleteUI_Event);
    settings.Link("LevelEndUi", LevelEndUi);

    settings.Required("normalSkyMat", normalSkyMat);
    settings.Required("nightSkyMat", nightSkyMat);
    settings.Required("orangeSkyMat", orangeSkyMat);
    settings.Required("GreenSkyMat", GreenSkyMat);
    settings.Required("SkyGreenSkyMat", SkyGreenSkyMat);
    settings.Required("SkyBlueMat", SkyBlueMat);
    settings.Required("SkyGradient", SkyGradient);
    settings.Required("coloDay", coloDay);
    settings.Required("coloNight", coloNight);
    settings.Required("colorYellowDay", colorYellowDay);
    settings.Required("ColorGreenEvening", ColorGreenEvening);
}

void GM::OnFirstFrame() {
    // The race starts as the finger comes down, so that the same touch goes on to run and steer.
    ButtonStart->Require<Button>().onPress.Subscribe(this, &GM::StartIt);
    ctaButton->onClick.Subscribe(this, &GM::CtaPanel);
    SavedLevelNo = LevelProgress::ShownIndex();
    levelNo = LevelProgress::Index();
    // Comes before ShowHubButtons, which reads the mode to decide on the event button.
    ChooseMode();

    // A start from the collection needs its track at once.
    bool& fromCollection = ItemCollectionDataManager::Instance().IsFromCollectionPanel;
    if (IsBonusLevel() && !fromCollection) {
        // No track is loaded here: PanelBonusResponse does that once the panel has answered,
        // whichever way it goes.
        UIManager::Instance().LoadPanelBonusLevel(Guard(this, &GM::PanelBonusResponse));
    } else {
        LoadLvlPrefab(false);
    }
    ShowHubButtons();
    // Reads and clears the flag in one step, so one request from the collection starts one race.
    // It comes after ShowHubButtons, which would otherwise bring back the buttons that StartIt
    // hides.
    if (std::exchange(fromCollection, false)) StartIt();
}

void GM::ChooseMode() {
    UIManager& hub = UIManager::Instance();
    // The tournament is tested first, so it decides the mode even if the level's prefab also wants
    // a bot.
    if (LevelProgress::IsTournament()) {
        gameMode = GameMode::Event;
        SpawnBot();
        hub.LevelUI->Child(0).Hide();
        hub.EventText->Show();
    } else if (Leveldetails::WantsBot(Jandor::Scripts::LevelPrefabManager::Instance().GetCurrentLevelPrefab())) {
        gameMode = GameMode::NormalBot;
        SpawnBot();
    } else {
        LevelCompleteUI_Event->Hide();
    }
}

void GM::ShowHubButtons() {
    UIManager& hub = UIManager::Instance();
    // levelNo counts from 0, so the very first level shows none of these buttons.
    const bool pastFirstLevel = levelNo > 0;
    for (const auto& button :
         {hub.btnMarket, hub.btnItemCollection, hub.btnPgBoard, hub.btnSpinWheel, hub.btnSeasonPass}) {
        button->Self().SetActive(pastFirstLevel);
    }
    hub.btnJigsaw->Self().SetActive(pastFirstLevel && PanelJigsaw::GetCurrentProductId());
    hub.miniGamePanel->SetActive(pastFirstLevel && TagManager::GetMiniGameModifier() == 0);
    hub.miniGameButtons->SetActive(pastFirstLevel);
    hub.LevelText->Self().Hide();

    const int firstEventLevel = TagManager::EventButtonEnabled();
    // With a first event level of 5, the button appears from levelNo 4, which is the fifth level.
    // A setting of 0 keeps it hidden, and so does a race that is already an event.
    hub.btnEvent->Self().SetActive(pastFirstLevel && firstEventLevel != 0 && gameMode != GameMode::Event &&
                                   levelNo + 1 >= firstEventLevel);
}

void GM::SpawnBot() {
    // A second call leaves the existing bot and the player's setup as they are.
    if (m_Bot) return;
    player->SetPlayerEventPrperties(2, -3);
    m_Bot = SpawnAt(BotPrefab, BotTransform->Position());
    // The Player component is searched for in the spawned object's hierarchy, since m_Bot is only
    // the object that holds it.
    bot = m_Bot->GetInChildren<Player>();
}

bool GM::IsBonusLevel() {
    const int modifier = TagManager::GetBonusLevelModifier();
    // With a modifier of 5, indices 4, 9 and 14 qualify, which are levels 5, 10 and 15. Testing
    // modifier > 0 first also prevents a division by zero. There is no bonus while isNewSession
    // holds, and StartIt clears that.
    return !isNewSession && modifier > 0 && (LevelProgress::Index() + 1) % modifier == 0;
}

void GM::PanelBonusResponse(bool success) {
    // The track is loaded for either answer. After a refusal the level then waits for the player's
    // press, while a success starts it at once.
    LoadLvlPrefab(success);
    if (!success) return;
    StartIt();
    UIManager::Instance().LoadBonusLevel();
}

void GM::StartIt() {
    // A second start would count another play and report it again.
    if (StartGame) return;
    isNewSession = false;
    SoundManager::SharedManager()->PlayGameMusicBG();

    UIManager& hub = UIManager::Instance();
    hub.EventText->Hide();
    SavedLevelNo = LevelProgress::ShownIndex();
    // The index counts from 0 and the label from 1, so index 0 reads as 1.
    hub.LevelText->SetText(SavedLevelNo + 1);
    hub.LevelText->Self().SetActive(gameMode != GameMode::Event);
    hub.ProgressBar->Show();
    hub.ShowLevelReward(true);
    hub.HideHubButtons();
    HideStartInterface();

    StartGame = true;
    // isMaxVehicle selects the faster start of 3.3 instead of 0.5.
    pathFollower->speed = isMaxVehicle ? kLastVehicleStartSpeed : kStartSpeed;
    ReportStart();
}

void GM::HideStartInterface() {
    for (const auto& part : {StartUI, WelcomeUI, ButtonStart, PopUI}) part->Hide();
    // The pop-up is optional, so it is closed only if there is one.
    if (unlockVehiclePop) unlockVehiclePop->CloseCallBack();
}

void GM::ReportStart() {
    ReportFirst("Played", "first_battle_start");
    // If a player's first race is a tournament, both milestones go out, since each has its own
    // flag.
    if (gameMode == GameMode::Event) ReportFirst("PlayedTournament", "first_tournament_start");
    Vorlan::AppMetricaManager::Instance().LogEvent_LevelStart(LevelProgress::Index() + 1, LevelProgress::CountPlay());
    Data_Sender::SendBattleStartEventFirebase();
}

void GM::ActivateLevelEndUi() {
    LevelEndUi->Show();
    Vorlan::AppMetricaManager::Instance().LogEvent_LevelFinish(LevelProgress::Index() + 1, LevelProgress::Plays(),
                                                               false);
}

// Next and Retry belong to the path follower and are hidden here, leaving the CTA panel without
// them.
void GM::CtaPanel() {
    CTA->Show();
    pathFollower->Next->Hide();
    pathFollower->Retry->Hide();
}
