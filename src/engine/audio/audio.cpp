/*
 * Starts sounds in the mixer and passes the audible ones to an output that may be absent.
 * OpenDevice opens the output on another thread, and Advance takes it over once it is ready. The
 * mixer advances with or without an output, so its voices keep time in silence too.
 */
#include "engine/audio/audio.h"

#include <future>

#include "engine/audio/mixer.h"
#include "engine/core/template.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

float listenerVolume = 1;
std::unique_ptr<SoundOutput> output;
std::future<std::unique_ptr<SoundOutput>> opening;

}  // namespace

void PlaySound(std::string_view name, float volume, float pitch) {
    Mixer::Get().Start({.clip = LoadClip(name), .settings = {.volume = volume, .pitch = pitch}});
}

void PlayClipAtPoint(const AudioClipPtr& clip, Vec3 position, float volume) {
    Mixer::Get().Start({.clip = clip, .settings = {.volume = volume, .positional = true}, .position = position});
}

void RegisterAudioComponents() {
    RegisterComponent<AudioSource>("sound");
    RegisterComponent<AudioListener>("listener");
}

float Audio::Volume() {
    return listenerVolume;
}

void Audio::SetVolume(float volume) {
    listenerVolume = Clamp01(volume);
}

void Audio::OpenDevice() {
    CloseDevice();
    SoundOutput::SilenceDriverLogs();
    opening = std::async(std::launch::async, SoundOutput::OpenDevice);
}

void Audio::CloseDevice() {
    // Waits for an opening under way and drops its result, which would otherwise arrive later and
    // replace a newer output.
    if (opening.valid()) opening.get();
    output.reset();
}

void Audio::OpenLoopback() {
    CloseDevice();
    output = SoundOutput::OpenLoopback();
}

std::vector<float> Audio::RenderLoopback(float seconds) {
    return output ? output->Render(seconds) : std::vector<float>();
}

void Audio::Advance() {
    // A wait of zero only asks, so a slow device never holds up a frame. Taking the result empties
    // the future, and this branch is then skipped.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        output = opening.get();
    }
    Mixer& mixer = Mixer::Get();
    if (output) output->Play(mixer.Audible(listenerVolume));
    for (const VoiceId ended : mixer.Advance(Time::UnscaledDelta())) {
        if (output) output->LetRingOut(ended);
    }
}

void Audio::SetPaused(bool paused) {
    // No frames run during the pause; the first one after it takes every sound up where it was.
    if (paused && output) output->Play({});
}

}  // namespace Engine
