/*
 * Chooses the level from the stored count of wins and sets the scene up for it. The chosen track
 * is the one left showing, and its index also picks the texture. The finish objects move to the
 * track's end, and the shared platform renderer gets a mesh built from its profile.
 */
#include "minigames/climber/race/level_manager.h"

#include "engine/storage/preferences.h"
#include "minigames/climber/race/track_mesh.h"

namespace project::climber {
namespace {

constexpr auto kLevelKey = "CurrentLevel";

}  // namespace

int LevelManager::CurrentLevel() {
    // A negative stored value counts as 0, since OnCreate uses the result as an index.
    return std::max(Preferences::GetInt(kLevelKey), 0);
}

void LevelManager::SetCurrentLevel(int level) {
    Preferences::SetInt(kLevelKey, level);
}

void LevelManager::Bind(Binder& settings) {
    settings.Links("levelList", levelList);
    settings.Required("platformTextures", platformTextures);
    settings.Link("platformRenderer", platformRenderer);
    settings.Link("finishLineTr", finishLineTr);
    settings.Link("finishArea", finishArea);
}

void LevelManager::OnCreate() {
    const std::vector<Data> textures = platformTextures.Items();
    if (textures.size() < levelList.size()) platformTextures.Fail("every level needs a texture");
    const int count = static_cast<int>(levelList.size());
    // With 5 levels, a stored 3 gives index 3, while 5 or more gives a random level.
    const auto index = static_cast<std::size_t>(CurrentLevel() < count ? CurrentLevel() : Random::Range(0, count));

    for (const Ref<Track>& level : levelList) level->Self().Hide();
    Track& track = *levelList[index];
    track.Self().Show();
    finishArea->SetPosition(track.Finish());
    finishLineTr->SetPosition(track.Finish());
    platformRenderer->mesh = PlatformMesh(track.Profile());
    platformRenderer->OwnMaterial().texture = textures[index].As<TexturePtr>();
}

}  // namespace project::climber
