/*
 * Binds the brawl's clips and plays them through two sources. Effects go out as one-shots on the
 * object's own source, which is fetched in the first frame, while music sets the clip of the
 * linked one. The shared Instance is claimed on creation, and the static Play does nothing while
 * it is empty.
 */
#include "minigames/tank_brawl/sound_manager_shooter.h"

namespace IdleShooter {

void SoundManagerShooter::Bind(Binder& settings) {
    // Pointers to the members let one loop fill all the single clips; the lists below have another
    // type and are bound one by one.
    for (auto [key, clip] : {std::pair{"playSFX", &playSFX},
                             {"goSFX", &goSFX},
                             {"holedSFX", &holedSFX},
                             {"doneSFX", &doneSFX},
                             {"winSFX", &winSFX},
                             {"loseSFX", &loseSFX},
                             {"shieldDamage", &shieldDamage},
                             {"menuBg", &menuBg},
                             {"bg", &bg},
                             {"botDieSFX", &botDieSFX},
                             {"powerUpSFX", &powerUpSFX},
                             {"collectKeySFX", &collectKeySFX},
                             {"zombiedeadSFX", &zombiedeadSFX}}) {
        settings.Value(key, *clip);
    }
    settings.Value("shootSFX", shootSFX);
    settings.Value("zombieAtcSFX", zombieAtcSFX);
    settings.Value("botDamageSFX", botDamageSFX);
    settings.Value("playerDamageSFX", playerDamageSFX);
    settings.Link("backgroundAudioSource", backgroundAudioSource);
}

void SoundManagerShooter::OnCreate() {
    if (Instance) return Self().Destroy();
    Instance = this;
}

void SoundManagerShooter::PlaySFX(const AudioClipPtr& clip) const {
    // An effect asked for before the first frame has set the source is dropped, and so is an empty
    // clip.
    if (sfxAuidoSource && clip) sfxAuidoSource->PlayOneShot(clip);
}

void SoundManagerShooter::StopSFX() const {
    if (sfxAuidoSource) sfxAuidoSource->Stop();
}

void SoundManagerShooter::PlayOneOf(const std::vector<AudioClipPtr>& clips) const {
    // An empty list has nothing to pick from, so it stays silent.
    if (!clips.empty()) PlaySFX(Random::Pick(clips));
}

void SoundManagerShooter::PlayBackground(const AudioClipPtr& clip) const {
    backgroundAudioSource->clip = clip;
    backgroundAudioSource->Play();
}

}  // namespace IdleShooter
