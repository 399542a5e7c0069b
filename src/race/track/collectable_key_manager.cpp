/*
 * Decides whether the level has keys and handles their collection. The manager must have its first
 * frame before the keys, which write through Instance.
 */
#include "race/track/collectable_key_manager.h"

#include "frame/sound_manager.h"
#include "frame/tag_manager.h"
#include "hub/ui_manager.h"
#include "race/level_progress.h"

namespace Jandor::Scripts {

void CollectableKey::OnFirstFrame() {
    // The index counts from zero: with a start level of 3, index 2 is the first with keys.
    const bool inPlay = LevelProgress::Index() + 1 >= TagManager::GetCollectKeyStartLevel();
    Self().SetActive(inPlay);
    CollectableKeyManager::Instance->isCollectable = inPlay;
}

void CollectableKeyManager::OnFirstFrame() {
    // A second manager removes itself and leaves the first in charge.
    if (Instance) return Self().Destroy();
    Instance = this;
}

void CollectableKeyManager::CollectKey(int index) {
    if (!isCollectable) return;
    SoundManager::Play(&SoundManager::keyCollectSFX);
    UIManager::Instance().UpdateKeyCollection();
    collectableKeyList.at(static_cast<std::size_t>(index))->Self().Hide();
}

}  // namespace Jandor::Scripts
