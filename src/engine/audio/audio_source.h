#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace Engine {

/// How a sound is played. A source's may change while it plays.
struct SoundSettings {
    float volume = 1;
    float pitch = 1;  ///< Also its speed. The time scale does not change it.
    bool mute = false;
    /// Heard from its place: full within `minDistance` of the listener, falling evenly to silence at `maxDistance`.
    bool positional = false;
    float minDistance = 10;
    float maxDistance = 80;
};

/// Plays sounds from an object, and falls silent when it is disabled or hidden. The template key is "sound".
/// Sounds last by the frames' real time, so the game plays the same with or without a device.
class AudioSource : public Component, public SoundSettings {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnEnable = false;

    /// Plays `clip` from its start, or goes on after `Pause`.
    void Play();
    /// Plays a clip once, on top of whatever sounds already. An empty clip plays nothing.
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    /// Ends `clip` and every one-shot.
    void Stop();
    void Pause();
    /// Whether `clip` or a one-shot is under way, audible or not.
    bool IsPlaying() const;

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool CanPlay() const;
};

/// Where positional sounds are heard from. Without one it is the main camera. The template key is "listener".
class AudioListener : public Component {
public:
    /// The enabled listener's object, or the main camera's; null when there is neither.
    static Object* Ears();

    void OnEnable() override { current = this; }

private:
    static inline Ref<AudioListener> current;
};

}  // namespace Engine
