/*
 * Keeps a single sound object alive across scenes and plays one clip at a time from its lists,
 * picked at random.
 */
#include "minigames/car_attack/sound_manager_car_attack.h"

namespace CarAttack {

SoundManagerCarAttack& SoundManagerCarAttack::Instance() {
    return instance ? *instance : Object::Create("SoundManagerCarAttack").Add<SoundManagerCarAttack>();
}

void SoundManagerCarAttack::Bind(Binder& settings) {
    settings.Value("carHitSounds", carHitSounds);
    settings.Value("obstacleHitSounds", obstacleHitSounds);
    settings.Value("buildingHitSounds", buildingHitSounds);
    settings.Value("enemyCarDestroySound", enemyCarDestroySound);
}

void SoundManagerCarAttack::OnCreate() {
    // A later copy removes itself and leaves `instance` pointing at the first.
    if (instance) return Self().Destroy();
    instance = this;
    Self().KeepAcrossScenes();
}

void SoundManagerCarAttack::PlayOneOf(const std::vector<AudioClipPtr>& clips) const {
    // The source is added on the first frame, so a sound asked for earlier is dropped.
    if (audioSource && !clips.empty()) audioSource->PlayOneShot(Random::Pick(clips));
}

}  // namespace CarAttack
