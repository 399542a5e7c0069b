#pragma once

#include "engine/audio/audio.h"
#include "engine/prelude.h"

/// The restoration's tool sounds and the glitter of a finished phase. A tool sound asked for every frame plays back
/// to back, never over itself.
class SoundManagerDiyRestore : public Component {
public:
    static inline Ref<SoundManagerDiyRestore> sharedInstance;

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void PlaySFX(const AudioClipPtr& clip) const { PlayOnce(sfxAuidoSource, clip); }
    void PlaySFXGlitter(const AudioClipPtr& clip) const { PlayOnce(sfxAuidoSourceGlitter, clip); }
    void StopSFX() const {
        if (sfxAuidoSource) sfxAuidoSource->Stop();
    }
    void PlaySFXDelayed(AudioClipPtr clip);

    /// What the tools and phases ask of the shared player; a scene without one stays silent.
    static void PlayToolSound(AudioClipPtr SoundManagerDiyRestore::*clip);
    static void StopToolSound();
    static void PlayGlitter();
    void playBG() const {
        if (backgroundAudioSource) backgroundAudioSource->Play();
    }

    AudioClipPtr bg, foamSfx, washSfx, dentSfx, paintSfx, glitterSfx;

private:
    static void PlayOnce(const Ref<AudioSource>& source, const AudioClipPtr& clip);
    Routine PlayLater(AudioClipPtr clip);

    Ref<AudioSource> sfxAuidoSource;
    Ref<AudioSource> sfxAuidoSourceGlitter;
    Ref<AudioSource> backgroundAudioSource;
};
