/*
 * Makes a fixed pool of OpenAL sources follow the list of voices that Play is given each frame.
 * Voices and channels are matched by id: missing ones are retired, known ones adjusted and new
 * ones begun. A short clip is loaded once into a buffer that its channels share, while a streamed
 * clip gets a Stream of its own, which must be refilled by every Play. A channel stays taken until
 * its clip is cleared, which may be some frames after its voice has gone.
 */
#include "engine/audio/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/stream.h"
#include "engine/core/ref.h"

namespace Engine {
namespace {

constexpr int kChannels = 48;
constexpr int kLoopbackRate = 44100;  // Hz
/// The device ramps a change of gain but cuts a stop, which clicks. So a sound is turned down some frames before.
constexpr int kFadeFrames = 6;

void IgnoreDriverError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

void Adjust(ALuint source, const AudibleVoice& voice, float gain) {
    const float pan = std::clamp(voice.pan, -1.0f, 1.0f);
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    // A stream loops by itself: a device that looped it would play its queue over again.
    alSourcei(source, AL_LOOPING, voice.loop && !voice.clip->streamed ? AL_TRUE : AL_FALSE);
    // The pan becomes a point on the half circle ahead of the listener, at distance 1 whatever its
    // value: 0.6 gives (0.6, 0, -0.8). Without the clamp the square root could get a negative
    // number.
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

struct SoundOutput::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;

    // The order matters: a context must not be current when it is destroyed, and a device can be
    // closed only after its contexts are gone.
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }
};

struct SoundOutput::Channel {
    ALuint source = 0;
    AudioClipPtr clip;  ///< Empty while the channel is free.
    VoiceId voice = 0;  ///< 0 once it only fades or rings out.
    bool ringsOut = false;
    int fadedFrames = 0;
    std::unique_ptr<Stream> stream;  ///< For music.
};

void SoundOutput::SilenceDriverLogs() {
    // The last 0 keeps a value that the user has already set in the environment.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The library is looked up at run time, so a machine without it just skips this step.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&IgnoreDriverError))>(setHandler)(IgnoreDriverError);
    }
}

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice() {
    auto device = std::make_unique<Device>();
    device->handle = alcOpenDevice(nullptr);
    return Start(std::move(device), nullptr);
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback() {
    auto device = std::make_unique<Device>();
    device->handle = alcLoopbackOpenDeviceSOFT(nullptr);
    // Pairs of a key and its value, closed by a 0. A loopback device has no hardware to take its
    // format from, so all three must be given.
    const ALCint format[] = {ALC_FREQUENCY,
                             kLoopbackRate,
                             ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             0};
    return Start(std::move(device), format);
}

std::unique_ptr<SoundOutput> SoundOutput::Start(std::unique_ptr<Device> device, const int* attributes) {
    if (device->handle) device->context = alcCreateContext(device->handle, attributes);
    // On failure `device` goes out of scope here, and its destructor closes whatever had been
    // opened.
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(device)));
}

SoundOutput::SoundOutput(std::unique_ptr<Device> device) : device(std::move(device)), channels(kChannels) {
    alDistanceModel(AL_NONE);  // The mixer has allowed for distance.
    // This needs a current context, which Start has seen to before it calls the constructor.
    for (Channel& channel : channels) alGenSources(1, &channel.source);
}

// Sources go before the shared buffers, because OpenAL refuses to delete a buffer that a source
// still holds. The `device` member is destroyed after this body, so the context is there
// throughout.
SoundOutput::~SoundOutput() {
    for (Channel& channel : channels) {
        if (channel.clip) Free(channel);
        alDeleteSources(1, &channel.source);
    }
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void SoundOutput::Play(const std::vector<AudibleVoice>& voices) {
    // Retiring comes first, so that a channel freed here can serve a new voice in the same call. A
    // fading channel has voice 0, which no mixer voice has, so it comes by here on each call until
    // it is free.
    for (Channel& channel : channels) {
        if (channel.clip && std::ranges::count(voices, channel.voice, &AudibleVoice::id) == 0) Retire(channel);
    }
    for (const AudibleVoice& voice : voices) {
        if (Channel* channel = Find(voice.id)) {
            Adjust(channel->source, voice, voice.gain);
            if (channel->stream) Refill(*channel, voice.loop);
        } else {
            Begin(voice);
        }
    }
}

void SoundOutput::LetRingOut(VoiceId id) {
    // This must come before the Play that no longer lists the voice: Retire clears the id, and the
    // channel could not be found any more.
    if (Channel* channel = Find(id)) channel->ringsOut = true;
}

std::vector<float> SoundOutput::Render(float seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    // Two floats a frame for stereo: 0.5 s is 22050 frames and 44100 floats.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(device->handle, samples.data(), frames);
    return samples;
}

SoundOutput::Channel* SoundOutput::Find(VoiceId id) {
    const auto found = std::ranges::find(channels, id, &Channel::voice);
    return found == channels.end() ? nullptr : &*found;
}

void SoundOutput::Begin(const AudibleVoice& voice) {
    // The voice goes on unheard while no channel is free, or when its clip cannot be read.
    const auto channel = std::ranges::find(channels, AudioClipPtr(), &Channel::clip);
    // No channel is bound to the voice, so the next Play tries again, and `time` then tells where
    // in the clip to join.
    if (channel == channels.end() || unreadable.contains(voice.clip)) return;
    std::unique_ptr<Stream> stream;
    ALuint buffer = 0;
    // All that can throw happens before the channel is touched, so a clip that fails leaves it
    // free.
    try {
        if (voice.clip->streamed) {
            stream = std::make_unique<Stream>(*voice.clip, voice.time, voice.loop);
        } else {
            buffer = BufferOf(voice.clip);
        }
    } catch (const std::exception& error) {
        Unreadable(voice.clip, error);
        return;
    }
    *channel = {channel->source, voice.clip, voice.id};
    channel->stream = std::move(stream);
    // A start in mid-wave, as a loop has, would click: it is silent until the next frame ramps it up.
    Adjust(channel->source, voice, voice.time > 0 || voice.loop ? 0 : voice.gain);
    // A stream's first Refill queues its buffers and also starts the source.
    if (channel->stream) {
        Refill(*channel, voice.loop);
    } else {
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer));
        // The offset applies to the buffer that is attached, so it is set after it.
        alSourcef(channel->source, AL_SEC_OFFSET, voice.time);
        alSourcePlay(channel->source);
    }
}

void SoundOutput::Refill(Channel& channel, bool loop) {
    // The clip may have failed on another channel too, and this one then plays only what it has
    // queued.
    if (unreadable.contains(channel.clip)) return;
    try {
        channel.stream->Refill(channel.source, loop);
    } catch (const std::exception& error) {
        // What was queued plays out, and the clip is not tried again.
        Unreadable(channel.clip, error);
    }
}

void SoundOutput::Unreadable(const AudioClipPtr& clip, const std::exception& error) {
    ReportError(nullptr, error);
    unreadable.insert(clip);
}

void SoundOutput::Retire(Channel& channel) {
    // From now on Find misses this channel, so a voice that comes back during the fade begins on
    // another one.
    channel.voice = 0;
    if (!channel.ringsOut) {
        alSourcef(channel.source, AL_GAIN, 0);
        ++channel.fadedFrames;
    }
    // With 6 fade frames, the seventh call frees the channel, or an earlier one if the source has
    // stopped. One that rings out keeps its gain and goes only when it has stopped.
    if (channel.fadedFrames > kFadeFrames || !IsSounding(channel.source)) Free(channel);
}

void SoundOutput::Free(Channel& channel) {
    // OpenAL does not let the buffer of a playing source be changed, so the stop comes first.
    alSourceStop(channel.source);
    // This lets go of a stopped stream's queue too, so that its buffers can be deleted.
    alSourcei(channel.source, AL_BUFFER, 0);
    channel.stream.reset();
    // This marks the channel as free. Begin overwrites the other fields, so the old fade count
    // does not carry over.
    channel.clip.reset();
}

unsigned SoundOutput::BufferOf(const AudioClipPtr& clip) {
    const auto known = buffers.find(clip);
    if (known != buffers.end()) return known->second;
    // This may throw, so it comes before the buffer is made, and nothing is left behind or
    // remembered.
    const std::vector<std::int16_t> samples = clip->ReadSamples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    return buffers[clip] = buffer;
}

}  // namespace Engine
