/*
 * Shares one audio source between looping music and short sounds, which play without replacing the
 * music's clip. OnCreate must run before either play method, as it obtains the source.
 */
#pragma once

#include "engine/audio/audio.h"
#include "frame/singletons.h"

namespace project::climber {

/// Plays the mini-game's music and its one-shot sounds.
class SoundManager : public Singleton<SoundManager> {
public:
    void OnCreate() override {
        _audioSource = Self().GetOrAdd<AudioSource>();
        _audioSource->loop = true;
    }

    void PlaySfx(const AudioClipPtr& sound) { _audioSource->PlayOneShot(sound); }

    void PlayBG(AudioClipPtr sound) {
        // The new clip replaces the old one, so one piece of music plays at a time.
        _audioSource->clip = std::move(sound);
        _audioSource->Play();
    }

private:
    Ref<AudioSource> _audioSource;
};

}  // namespace project::climber
