#pragma once

#include <map>
#include <set>

#include "engine/audio/audio_clip.h"

namespace Engine {

using VoiceId = std::uint64_t;

/// A sound as it is to be heard this frame.
struct AudibleVoice {
    VoiceId id = 0;
    AudioClipPtr clip;
    float time = 0;  ///< Seconds into the clip.
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< -1 is left.
    bool loop = false;
};

/// An open sound device.
class SoundOutput {
public:
    /// Keeps the drivers from complaining on standard error on a machine without sound.
    static void SilenceDriverLogs();
    /// Null when there is no device. It may take a while, and may run on any thread.
    static std::unique_ptr<SoundOutput> OpenDevice();
    static std::unique_ptr<SoundOutput> OpenLoopback();

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput();

    /// Makes the device play just these: new ones start, and those no longer listed fade out.
    void Play(const std::vector<AudibleVoice>& voices);
    /// The device runs a little behind the game: this spares the last of a sound that has reached its end.
    void LetRingOut(VoiceId id);
    /// Only for the loopback.
    std::vector<float> Render(float seconds);

private:
    struct Channel;
    struct Device;

    explicit SoundOutput(std::unique_ptr<Device> device);
    static std::unique_ptr<SoundOutput> Start(std::unique_ptr<Device> device, const int* attributes);

    Channel* Find(VoiceId id);
    void Begin(const AudibleVoice& voice);
    void Retire(Channel& channel);
    void Free(Channel& channel);
    void Refill(Channel& channel, bool loop);
    /// Reports the fault once, and the clip plays in silence from then on.
    void Unreadable(const AudioClipPtr& clip, const std::exception& error);
    /// A short clip's samples, loaded at its first play. Throws a `ContentError` when they cannot be read.
    unsigned BufferOf(const AudioClipPtr& clip);

    std::unique_ptr<Device> device;
    std::vector<Channel> channels;
    std::map<AudioClipPtr, unsigned> buffers;
    std::set<AudioClipPtr> unreadable;
};

}  // namespace Engine
