/*
 * Applies the parts of a level's settings that depend on how its racers move. On the first frame
 * it sets the flying and floating flags on `GM`, adjusts the camera for flight, and gives the
 * player, and the bot if there is one, the matching body. Where a level is marked both flying and
 * floating, flying wins throughout.
 */
#include "race/level_details.h"

#include "engine/render/camera.h"
#include "race/gm.h"
#include "race/level_prefab_manager.h"
#include "race/racer/collsions.h"
#include "race/racer/player.h"

namespace {

// An index, so the order of the camera's children must not change.
constexpr int kWindChild = 4;  // Of the camera.
constexpr int kFirstFlyingSet = 8;

}  // namespace

bool Leveldetails::WantsBot(const std::string& levelId) {
    // Reads the template's data without spawning it; a template that does not mention the setting
    // wants no bot.
    return LoadData(Jandor::Scripts::LevelPrefabManager::TemplateOf(levelId))["Leveldetails"].Get("EnableBot", false);
}

void Leveldetails::Bind(Binder& settings) {
    settings.Value("cap", cap);
    settings.Value("sky", sky);
    settings.Value("fogColor", fogColor);
    settings.Value("vehicleSet", vehicleSet);
    settings.Value("cam", cam);
    settings.Value("pathStyle", pathStyle);
    settings.Value("EnableBot", EnableBot);
    settings.Value("IsFlyingLevel", IsFlyingLevel);
    settings.Value("IsFloatingLevel", IsFloatingLevel);
    settings.Value("FloatingLevelType", FloatingLevelType);
}

void Leveldetails::OnFirstFrame() {
    GM& gm = GM::Instance();
    gm.Fly = IsFlyingLevel;
    gm.Float = IsFloatingLevel && !IsFlyingLevel;
    if (gm.Fly) {
        gm._camera->Child(kWindChild).Show();
        // Set 8 flies with a field of view of 80, and every other set with 90. `GM` may have
        // replaced `vehicleSet` by now for a vehicle from the collection.
        gm._camera->Require<Camera>().lens.fieldOfView = vehicleSet == kFirstFlyingSet ? 80 : 90;
    }
    ChooseBody(*gm.player);
    if (gm.bot) ChooseBody(*gm.bot);
}

void Leveldetails::ChooseBody(Player& racer) const {
    racer.WalkingBody().SetActive(!IsFlyingLevel && !IsFloatingLevel);
    if (IsFlyingLevel) {
        racer.rotator->Require<Collsions>().Shadow->Hide();
        // `at` throws if the racer lacks the body: set 8 needs the first entry, other sets the
        // second.
        racer.FlyingPlayer.at(vehicleSet == kFirstFlyingSet ? 0 : 1)->Show();
    } else if (IsFloatingLevel) {
        racer.FloatingPlayer->Show();
        // The character and its animator are redirected together, so that code going through these
        // two fields drives the floating body.
        racer.PlayerChar = racer.FloatingPlayer;
        racer.PlayerCharAnim = racer.FloatingPlayer->Require<Animator>();
        racer.waterwavesPlayer->Show();
        racer.trailwater->Show();
    } else {
        for (const auto& flyer : racer.FlyingPlayer) flyer->Hide();
    }
}
