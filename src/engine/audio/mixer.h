#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_output.h"
#include "engine/core/time.h"

namespace Engine {

/// A sound under way.
struct Voice {
    AudioClipPtr clip;
    Ref<AudioSource> source;  ///< Empty for a sound on its own, which has the next two fields instead.
    SoundSettings settings;
    Vec3 position{0};
    float volumeScale = 1;
    bool oneShot = true;

    VoiceId id = 0;
    double time = 0;  ///< Seconds into the clip.
    bool paused = false;

    const SoundSettings& Settings() const { return source ? *source : settings; }
    bool Loops() const { return !oneShot && source && source->loop; }
    bool StandsStill() const { return paused || (source && Time::IsHeld()); }
};

/// Knows what is playing and how far it has got, by game frames alone. A device only follows it.
class Mixer {
public:
    /// A further one-shot takes the place of the oldest.
    static constexpr int kMostOneShots = 24;

    static Mixer& Get();

    void Start(Voice voice);
    void StopClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    void Pause(const AudioSource& source);
    /// Lets a paused source go on. Answers whether its present clip was among what did.
    bool Resume(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    /// What can be heard now, and how.
    std::vector<AudibleVoice> Audible(float listenerVolume) const;
    /// Moves every voice on, and answers those that have reached their end.
    std::vector<VoiceId> Advance(float seconds);

private:
    std::vector<Voice> voices;  ///< Oldest first.
    VoiceId lastId = 0;
};

}  // namespace Engine
