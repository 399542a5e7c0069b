/*
 * Plays the restoration's clips through a shared player, dropping a request while its source is
 * busy. The static calls reach that player through `sharedInstance`, which OnCreate sets, and do
 * nothing without it.
 */
#include "minigames/restoration/sound_manager_diy_restore.h"

void SoundManagerDiyRestore::Bind(Binder& settings) {
    settings.Link("sfxAuidoSourceGlitter", sfxAuidoSourceGlitter);
    settings.Value("bg", bg);
    settings.Value("foamSfx", foamSfx);
    settings.Value("washSfx", washSfx);
    settings.Value("dentSfx", dentSfx);
    settings.Value("paintSfx", paintSfx);
    settings.Value("glitterSfx", glitterSfx);
}

void SoundManagerDiyRestore::OnCreate() {
    // The first player stays; a later one destroys its own object.
    if (sharedInstance && sharedInstance.Get() != this) {
        Self().Destroy();
        return;
    }
    sharedInstance = *this;
}

void SoundManagerDiyRestore::OnFirstFrame() {
    sfxAuidoSource = Self().GetOrAdd<AudioSource>();
    // Both refs name one source, so stopping a tool sound also stops whatever playBG started on
    // it.
    backgroundAudioSource = sfxAuidoSource;
}

void SoundManagerDiyRestore::PlayOnce(const Ref<AudioSource>& source, const AudioClipPtr& clip) {
    if (!source || !clip || source->IsPlaying()) return;
    source->clip = clip;
    source->Play();
}

void SoundManagerDiyRestore::PlaySFXDelayed(AudioClipPtr clip) {
    Start(PlayLater(std::move(clip)));
}

// Takes the clip by value, because the routine resumes a second after the caller's argument may be
// gone.
Routine SoundManagerDiyRestore::PlayLater(AudioClipPtr clip) {
    co_await Seconds(1);
    PlayOnce(sfxAuidoSource, clip);
}

void SoundManagerDiyRestore::PlayToolSound(AudioClipPtr SoundManagerDiyRestore::*clip) {
    // The member pointer lets a caller name a clip without holding a player; it is read only after
    // the null test.
    if (const SoundManagerDiyRestore* sounds = sharedInstance.Get()) sounds->PlaySFX(sounds->*clip);
}

void SoundManagerDiyRestore::StopToolSound() {
    if (const SoundManagerDiyRestore* sounds = sharedInstance.Get()) sounds->StopSFX();
}

void SoundManagerDiyRestore::PlayGlitter() {
    if (const SoundManagerDiyRestore* sounds = sharedInstance.Get()) sounds->PlaySFXGlitter(sounds->glitterSfx);
}
