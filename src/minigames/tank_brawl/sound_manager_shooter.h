#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

namespace IdleShooter {

/// The brawl's sounds: effects on the object's own source, music on a second one.
class SoundManagerShooter : public Component {
public:
    /// The first one made; later ones remove themselves. Empty outside the brawl.
    static inline Ref<SoundManagerShooter> Instance;

    AudioClipPtr playSFX, goSFX, holedSFX, doneSFX, winSFX, loseSFX, shieldDamage, menuBg, bg, botDieSFX, powerUpSFX,
        collectKeySFX, zombiedeadSFX;
    std::vector<AudioClipPtr> shootSFX, zombieAtcSFX, botDamageSFX, playerDamageSFX;

    void PlaySFX(const AudioClipPtr& clip) const;
    void PlayButtonSFX() const { PlaySFX(playSFX); }
    void PlayHoledSFX() const { PlaySFX(holedSFX); }
    void PlayDoneSFX() const { PlaySFX(doneSFX); }
    void randomShoot() const { PlayOneOf(shootSFX); }
    void randomPlayerDamage() const { PlayOneOf(playerDamageSFX); }
    void randomenemyDamage() const { PlayOneOf(botDamageSFX); }
    void randomzombieAtck() const { PlayOneOf(zombieAtcSFX); }
    void StopSFX() const;
    void PlayMainMenuAudio() const { PlayBackground(menuBg); }
    void PlayBackGroundAudio() const { PlayBackground(bg); }

    /// Plays on the brawl's manager, if the scene has one.
    static void Play(const AudioClipPtr SoundManagerShooter::*clip) {
        if (Instance) Instance->PlaySFX((*Instance).*clip);
    }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override { sfxAuidoSource = Self().GetOrAdd<AudioSource>(); }

private:
    void PlayOneOf(const std::vector<AudioClipPtr>& clips) const;
    void PlayBackground(const AudioClipPtr& clip) const;

    Ref<AudioSource> sfxAuidoSource;
    Ref<AudioSource> backgroundAudioSource;
};

}  // namespace IdleShooter
