/*
 * Sources keep no playback state of their own: their methods become requests to the one Mixer,
 * which picks out a source's voices by its address. Starting a sound needs an enabled component on
 * an active object, while stopping and pausing work in any state. The listener part tells the
 * mixer where positional sounds are heard from.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/core/binder.h"
#include "engine/render/camera.h"

namespace Engine {

void AudioSource::Play() {
    if (!CanPlay()) return;
    Mixer& mixer = Mixer::Get();
    // Even when it answers false, Resume has woken whatever this source had paused, such as an old
    // clip after `clip` was changed. StopClip then drops that voice, so a source never has two
    // voices that are not one-shots.
    if (mixer.Resume(*this)) return;
    mixer.StopClip(*this);
    mixer.Start({.clip = clip, .source = this, .oneShot = false});
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (CanPlay()) Mixer::Get().Start({.clip = shot, .source = this, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    Mixer::Get().StopAll(*this);
}

void AudioSource::Pause() {
    Mixer::Get().Pause(*this);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Get().IsPlaying(*this);
}

void AudioSource::Bind(Binder& settings) {
    settings.Value("clip", clip);
    settings.Value("volume", volume);
    settings.Value("pitch", pitch);
    settings.Value("loop", loop);
    settings.Value("mute", mute);
    settings.Value("playOnEnable", playOnEnable);
    settings.Value("positional", positional);
    settings.Value("minDistance", minDistance);
    settings.Value("maxDistance", maxDistance);
}

void AudioSource::CopyFrom(const Component& original) {
    const auto& source = static_cast<const AudioSource&>(original);
    SoundSettings::operator=(source);
    clip = source.clip;
    loop = source.loop;
    playOnEnable = source.playOnEnable;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// Not `IsLive`: a component made earlier may ask for a sound before this one's `OnEnable`.
bool AudioSource::CanPlay() const {
    return IsEnabled() && Self().IsActive();
}

Object* AudioListener::Ears() {
    if (current && current->IsLive()) return &current->Self();
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->Self() : nullptr;
}

}  // namespace Engine
