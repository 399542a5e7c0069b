#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

/// The hub scene's one sound player, for the race and the panels alike. Its template is "hub/sound_manager".
class SoundManager : public Component {
public:
    /// Empty outside the hub scene.
    static Ref<SoundManager> SharedManager() { return sharedInstance; }
    /// `Play(&SoundManager::NutsSfx)`: one of the shared manager's effects. Silent in a scene that has no manager.
    static void Play(AudioClipPtr SoundManager::*effect);

    /// Once, on top of whatever sounds already.
    void PlaySFX(const AudioClipPtr& clip);
    void PlaySFXDelayed(const AudioClipPtr& clip);
    /// Cuts the effects that are sounding, but not one that is still delayed.
    void StopSFX();
    void PlayGameMusicBG();

    void Bind(Binder& settings) override;
    void OnCreate() override;

    Ref<AudioSource> sfxAuidoSource;
    Ref<AudioSource> backgroundAudioSource;
    AudioClipPtr mainGameBgMusic;

    // The track.
    AudioClipPtr NutsSfx, BoltsSfx, SpikeSfx, Ballfx, Conefx, BowlingBallfx, CashCollectSFX, FinishLineSFX, SmashSFX;
    AudioClipPtr FinalDanceSFX, SpringSFX, GateOpenSFX, SliderSFX, ButtonSFX, TapBoostSFX;
    // The ratings of the final jump.
    AudioClipPtr AwsomeSFX, GoodSFX, NiceSFX, OkaySFX, PerfectionSFX;
    // Gains and losses.
    AudioClipPtr PlusWallSFX, MinusWallSFX, fail, keyCollectSFX;
    // The hub's panels.
    AudioClipPtr tapButtonSFX, pgBoardSFX, jigsawSFX, spinWheelSFX, cashCollectSFX;

private:
    Routine PlayAfterDelay(AudioClipPtr clip);

    static inline Ref<SoundManager> sharedInstance;
};
