/*
 * Takes the game from launch to its first playable scene. The first frame starts the services, and
 * loading counts as complete when the Firebase fetch reports back or the longest wait runs out,
 * whichever comes first. Completion then asks for tracking access, pauses briefly and opens the
 * next scene. The progress bar runs on a timer of its own and does not measure the services' work.
 */
#include "frame/startup/game_loader.h"

#include <fmt/core.h>

#include "ads/video_ads_manager.h"
#include "engine/storage/preferences.h"
#include "frame/constants.h"
#include "telemetry/consent/idfa_access_controller.h"
#include "telemetry/facebook_manager.h"
#include "telemetry/firebase_manager.h"
#include "telemetry/haptic_controller.h"
#include "telemetry/notifications/notification_manager.h"
#include "telemetry/user_stats.h"

namespace Vorlan {
namespace {

constexpr std::string_view texts[] = {"Loading", "Loading.", "Loading..", "Loading..."};
constexpr std::string_view kHubScene = "JandorScene";
constexpr int kDomainCount = 4;

constexpr float kLongestWait = 3;         // Seconds.
constexpr float kFirstStepAfter = 0.25f;  // Seconds.
constexpr float kStepSlowdown = 0.1f;     // Seconds that each step of the bar takes longer than the last.
constexpr float kProgressStep = 0.1f;
constexpr float kMaxProgress = 0.9f;

}  // namespace

void GameLoader::Bind(Binder& settings) {
    settings.OptionalLink("loadingText", loadingText);
    settings.OptionalLink("progressBarImg", progressBarImg);
}

void GameLoader::OnCreate() {
    Instance = this;
    SetDomain();
    // A game that comes back to this scene is still in the session that it opened the first time.
    if (!loadCompleted) UserStats::GetInstance().SetUserStatus();
}

void GameLoader::SetDomain() {
    // Drawn once and then kept, so later launches find the same number.
    if (Preferences::HasKey(Constants::domainId)) return;
    // The upper bound is exclusive, hence the + 1: the draw gives 1 to 4.
    Preferences::SetInt(Constants::domainId, Random::NewGenerator(Constants::domainId).Range(1, kDomainCount + 1));
}

int GameLoader::GetDomainId() {
    return Preferences::GetInt(Constants::domainId);
}

void GameLoader::OnFirstFrame() {
    progressStep = kProgressStep;
    elapsedLimit = kFirstStepAfter;
    maxProgress = kMaxProgress;
    if (!loadCompleted) {
        Start(InitializeStuff());
        return;
    }
    // Back here later in the same launch: the services started the first time and stay started, and starting them
    // again would count, check and announce the launch a second time.
    CloseLoadingPanel();
    Scenes::Load(kHubScene);
}

Routine GameLoader::InitializeStuff() {
    HapticController::Init();
    NotificationManager::Instantiate();
    VideoAdsManager::Instance()->Init();
    FacebookManager::Instance().Init();
    // Subscribed before `Init`, so that a fetch that ends at once is not missed.
    FirebaseManager::GetInstance().FetchCompleteCallback.Subscribe(this, &GameLoader::OnLoadingCompleted);
    FirebaseManager::GetInstance().Init();
    co_await time;
}

void GameLoader::OnFrame() {
    if (!loadCompleted) {
        totalTimeElapsed += Time::Delta();
        // Without this limit, a fetch that never reports would hold the player on the loading
        // screen.
        if (totalTimeElapsed >= kLongestWait) OnLoadingCompleted();
    }

    elapsed += Time::Delta();
    if (elapsed < elapsedLimit) return;
    elapsed = 0;
    // The steps come after 0.25, 0.35, 0.45 seconds and so on, so the third falls about 1.05
    // seconds in.
    elapsedLimit += kStepSlowdown;
    if (progressBarImg) UpdateLoadingUI(progressBarImg->fillAmount + progressStep);
}

void GameLoader::UpdateLoadingUI(float progress) {
    // Once the bar has reached 0.9 it takes no further updates, so a fill of 1 is final.
    if (!progressBarImg || progressBarImg->fillAmount >= maxProgress) return;
    progressBarImg->fillAmount = std::min(progress, 1.0f);
    if (!loadingText) return;
    const int percent = static_cast<int>(progressBarImg->fillAmount * 100);
    loadingText->SetText(fmt::format("{} {}%", texts[currentTextIndex], percent));
    currentTextIndex = static_cast<std::uint8_t>((currentTextIndex + 1) % std::size(texts));
}

void GameLoader::OnLoadingCompleted() {
    // The fetch and the time limit can both arrive here; the exchange lets the first through and
    // turns the second away, so the next scene is opened once.
    if (std::exchange(loadCompleted, true)) return;
    UpdateLoadingUI(1);
    Start(SetGameProperties());
    NotificationManager::Instance->OnApplicationLoaded();
}

Routine GameLoader::SetGameProperties() {
    IDFAAccessController::AskIDFAAccessAtTheBeginning();
    co_await time_03;
    // A `chooseScene` that is set takes over entirely: the hub is not loaded besides.
    chooseScene ? chooseScene() : Scenes::Load(kHubScene);
}

void GameLoader::OpenLoadingPanel() const {
    Self().Parent()->Show();
}

void GameLoader::CloseLoadingPanel() const {
    Self().Parent()->Destroy();
}

void BuildLoadingScene() {
    Spawn("Ads/networks");
    // The loader is placed under the spawned screen because its panel methods act on the parent.
    Object::Create("GameLoader", &Spawn("loading/screen")).Add<GameLoader>();
}

}  // namespace Vorlan
