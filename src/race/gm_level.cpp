// How GM chooses a level and applies its settings.

#include "engine/path/road.h"
#include "frame/tag_manager.h"
#include "hub/collection/item_collection_data_manager.h"
#include "hub/ui_manager.h"
#include "hub/unlock_vehicle_pop_up.h"
#include "race/gm.h"
#include "race/level_details.h"
#include "race/level_prefab_manager.h"
#include "race/level_progress.h"
#include "race/racer/player.h"
#include "race/racer/race_path_follower.h"

namespace {

using ItemCollection::Scripts::ItemCollectionDataManager;
using Jandor::Scripts::LevelPrefabManager;

// Template ids as numbers. `GetLevelPrefab` turns the one drawn into text and swaps it for a
// random known level if `LevelPrefabs` does not list it.
constexpr std::array kBonusLevels = {137, 141, 142, 143};
// A remote vehicle set is sent with this added, so that 0 can mean "no override" while 500 still
// names set 0.
constexpr int kRemoteVehicleSetBase = 500;
constexpr int kBoatSet = 10;
constexpr float kEveningFogDensity = 0.16f;

struct CameraPose {
    Vec3 position;
    Vec3 rotation;
};

/// By the remote "camType"; the last is for every other value.
const std::array<CameraPose, 3> kCameraPoses = {{
    {{1.58f, 5.47f, -3.88f}, {30, -12, 2}},
    {{0, 5, -5}, {22.5f, -1.78f, 0}},
    {{2.7f, 3.8f, -4.4f}, {22.47f, -18.8f, 0}},
}};
// Both a row of `kCameraPoses` and the value that raises `cameraSet`, so the close pose has to
// stay in row 1.
constexpr int kCloseCamera = 1;

/// The entry at `number`, or the one at `fallback` for a number that the table does not have.
template <class Table>
const auto& Row(const Table& table, int number, std::size_t fallback = 0) {
    // `std::ssize` is signed, so a negative number is compared as it is. With three rows, 2 picks
    // the last, while 3 and -1 both take the fallback. The fallback itself is not checked and must
    // lie within the table.
    return table[number >= 0 && number < std::ssize(table) ? static_cast<std::size_t>(number) : fallback];
}

}  // namespace

// The position in the outer list is the set number, so the order of the rows matters. Some
// vehicles are in several sets: 1005 is in sets 4 and 5, and a lookup answers 4.
const std::vector<std::vector<int>> GM::VehicleSetIdList = {
    {1001, 2001, 3001, 3002},       {1002, 2001, 3003, 3004, 3005}, {1003, 2003, 3006, 3007, 3008},
    {1004, 2004, 3009, 3010, 3011}, {1005, 2001, 3012, 3013, 3014}, {1005, 2001, 3015, 3016, 3017},
    {1004, 2002, 3018, 3019, 3020},
};

int GM::GetVehicleSet(int vehicleId) {
    const auto set =
        std::ranges::find_if(VehicleSetIdList, [&](auto& ids) { return std::ranges::count(ids, vehicleId); });
    // An unknown vehicle gives the same answer as one in set 0, so a caller cannot tell the two
    // apart.
    return set == VehicleSetIdList.end() ? 0 : static_cast<int>(set - VehicleSetIdList.begin());
}

// Spawns one level, then applies its settings, then takes its path. The last two read the spawned
// object, so the order matters. A bonus level takes precedence over the event mode.
void GM::LoadLvlPrefab(bool isBonusLevel) {
    std::string id;
    if (isBonusLevel) {
        id = LevelPrefabManager::Instance().GetLevelPrefab(Random::Pick(kBonusLevels));
    } else if (gameMode == GameMode::Event) {
        // The first level only teaches.
        id = LevelPrefabs.at(static_cast<std::size_t>(Random::Range(1, static_cast<int>(LevelPrefabs.size()))));
    } else {
        id = LevelPrefabManager::Instance().GetCurrentLevelPrefab();
        if (levelNo == 0) UIManager::Instance().LevelUI->Hide();
    }
    currentLvlPrefab = Spawn(LevelPrefabManager::TemplateOf(id));
    SetLevelDetails(*currentLvlPrefab);
    InitPath();
}

// Works on the component of the spawned level, so what is overwritten here is also what
// `Leveldetails::OnFirstFrame` reads later.
void GM::SetLevelDetails(Object& level) {
    auto& details = level.Require<Leveldetails>();
    // A start from the collection replaces the level's own vehicle set with that of the chosen
    // vehicle, and its cap with the highest one.
    if (const auto& collection = ItemCollectionDataManager::Instance(); collection.IsFromCollectionPanel) {
        details.vehicleSet = GetVehicleSet(collection.CollectionItemIdToPlayWith);
        details.cap = maxCap;
    }
    player->CollectableCap = details.cap;
    SetCamera(details);
    SetPathType(details);
    SetSky(details);
    SetFogColor(details);
    // Has to come before `InitVehicleSet`, which gives the bot its vehicles only if `bot` is
    // already there.
    SetBot(details);
    InitVehicleSet(details);
}

void GM::SetCamera(const Leveldetails& details) {
    // A level that asks for the close camera gets it whatever the remote value is; otherwise the
    // remote value picks the pose.
    const int type = details.cam == 1 ? kCloseCamera : TagManager::GetIntCamType();
    const CameraPose& pose = Row(kCameraPoses, type, kCameraPoses.size() - 1);
    _camera->SetLocalPosition(pose.position);
    _camera->SetLocalEuler(pose.rotation);
    cameraSet = type == kCloseCamera ? 1 : 0;
}

void GM::SetPathType(const Leveldetails& details) {
    pathFollower->m_FollowerType = details.pathStyle == 1 ? FollowerType::Straight : FollowerType::Curved;
}

void GM::SetSky(const Leveldetails& details) {
    // Pointers to members let the table be constant while the skies are bound per scene. `sky`
    // counts along this order, so a new sky belongs at the end; a number outside the table gives
    // the normal sky.
    constexpr std::array kSkies = {&GM::normalSkyMat,   &GM::nightSkyMat, &GM::orangeSkyMat, &GM::GreenSkyMat,
                                   &GM::SkyGreenSkyMat, &GM::SkyBlueMat,  &GM::SkyGradient};
    Read(this->*Row(kSkies, details.sky), Environment::Current());
}

void GM::SetFogColor(const Leveldetails& details) {
    struct Fog {
        Color GM::*color;  ///< None for clear air.
        std::optional<float> density;
    };
    // Indexed by `fogColor`. Row 5 turns the fog off, and a number outside the table falls back to
    // the day colour of row 0.
    constexpr std::array<Fog, 6> kFogs = {{
        {&GM::coloDay},
        {&GM::coloNight},
        {&GM::colorYellowDay},
        {&GM::ColorGreenEvening, kEveningFogDensity},
        {&GM::ColorGreenEvening, kEveningFogDensity},
        {nullptr},
    }};
    const Fog& fog = Row(kFogs, details.fogColor);
    Environment& environment = Environment::Current();
    environment.fog = fog.color != nullptr;
    if (fog.color) environment.fogColor = this->*fog.color;
    // A row without a density leaves the environment's present one in place.
    environment.fogDensity = fog.density.value_or(environment.fogDensity);
}

// The remote switch alone decides. An event keeps its mode even with a bot, so code that tests for
// `NormalBot` does not see event races.
void GM::SetBot(const Leveldetails& /*details*/) {
    if (!TagManager::GetBotActiveStatus()) return;
    if (gameMode != GameMode::Event) gameMode = GameMode::NormalBot;
    SpawnBot();
}

void GM::InitVehicleSet(Leveldetails& details) {
    const int remoteSet = TagManager::GetLevelVehicleId();
    // A remote 503 gives set 3; a remote 0 leaves the level's own set.
    const int set = remoteSet != 0 ? std::max(remoteSet, 0) - kRemoteVehicleSetBase : details.vehicleSet;
    player->SetVehicleSet(set);
    // In the air and on water the bot needs the level's vehicles too.
    if (bot) bot->SetVehicleSet(details.IsFlyingLevel || details.IsFloatingLevel ? set : 0);
    if (set == kBoatSet) FloatType = details.FloatingLevelType;

    // `levelNo` counts from 0 and the remote threshold from 1: with a threshold of 3, the card
    // first appears at `levelNo` 2.
    if (levelNo + 1 >= TagManager::GetStartUnlockPopUpLevelToStart()) {
        Object& card = Spawn(_unlockVehiclePopUpPrefab, UIManager::Instance().unlockPopUpHolder.Get());
        unlockVehiclePop = card.Require<UnlockVehiclePopUp>();
        unlockVehiclePop->Init(set, *player);
        player->currentLevelDetails = details;
    }
}

void GM::InitPath() {
    // A path that is already set is kept. Otherwise the level must have a "pathWAY" object with a
    // `BezierPath`; a `Road` on it is optional.
    if (Path) return;
    Object& track = currentLvlPrefab->Require("pathWAY");
    Path = track.Require<BezierPath>();
    if (auto* road = track.Get<Road>()) road->Rebuild();
}
