/*
 * Keeps the list of voices and moves them through their clips by the seconds it is given, without
 * asking a device anything. Sources add, pause and remove voices; Advance moves them on and drops
 * the finished ones, and Audible turns the rest into plain descriptions that SoundOutput can play.
 * A voice that is muted or too far away is left out of Audible but still advances, so it comes
 * back at the right place.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/core/object.h"

namespace Engine {
namespace {

// The lower bound is above zero so that time always moves forward: at pitch 0 a voice would never
// reach its end.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;

float PitchOf(const Voice& voice) {
    return std::clamp(voice.Settings().pitch, kLowestPitch, kHighestPitch);
}

/// Copies of a sound that start together would only add up to a blast.
bool IsTwin(const Voice& playing, const Voice& added) {
    // A time of 0 means that the voice has not been advanced yet. The volume scale is not
    // compared, so the first twin's volume stands.
    return playing.oneShot && playing.time == 0 && playing.clip == added.clip &&
           playing.source.Get() == added.source.Get() && PitchOf(playing) == PitchOf(added) &&
           playing.position == added.position;
}

void PlaceInSpace(AudibleVoice& audible, const Voice& voice, const Object& ears) {
    const SoundSettings& settings = voice.Settings();
    const Vec3 offset = (voice.source ? voice.source->Self().Position() : voice.position) - ears.Position();
    const float distance = glm::length(offset);
    if (distance > settings.minDistance) {
        // With distances 10 and 80, a sound 45 away gets (80 - 45) / 70 = 0.5 of its gain. Without
        // a range to fall over, it is silent beyond `minDistance`, and nothing is divided by zero.
        const float range = settings.maxDistance - settings.minDistance;
        audible.gain *= range > 0 ? Clamp01((settings.maxDistance - distance) / range) : 0;
    }
    // What is close stays near the middle, so that it does not leap from ear to ear.
    audible.pan = glm::dot(offset, ears.Right()) / std::max({distance, settings.minDistance, 1.0f});
}

}  // namespace

Mixer& Mixer::Get() {
    static Mixer mixer;
    return mixer;
}

void Mixer::Start(Voice voice) {
    if (!voice.clip) return;
    if (voice.oneShot) {
        if (std::ranges::any_of(voices, [&](const Voice& playing) { return IsTwin(playing, voice); })) return;
        // The limit is shared by all sources, and paused one-shots count too. New voices go to the
        // back, so the first one-shot found is the oldest.
        if (std::ranges::count(voices, true, &Voice::oneShot) >= kMostOneShots) {
            voices.erase(std::ranges::find(voices, true, &Voice::oneShot));
        }
    }
    // The first id is 1, which leaves 0 for a SoundOutput channel that has no voice.
    voice.id = ++lastId;
    voices.push_back(std::move(voice));
}

void Mixer::StopClip(const AudioSource& source) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.source == &source && !voice.oneShot; });
}

void Mixer::StopAll(const AudioSource& source) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Mixer::Pause(const AudioSource& source) {
    for (Voice& voice : voices) voice.paused |= voice.source == &source;
}

bool Mixer::Resume(const AudioSource& source) {
    bool resumed = false;
    for (Voice& voice : voices) {
        if (voice.source != &source || !voice.paused) continue;
        voice.paused = false;
        // One-shots wake as well but do not count, or Play would take them for its clip and not
        // start it.
        resumed |= !voice.oneShot && voice.clip == source.clip;
    }
    return resumed;
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source && !voice.paused; });
}

std::vector<AudibleVoice> Mixer::Audible(float listenerVolume) const {
    std::vector<AudibleVoice> heard;
    const Object* ears = AudioListener::Ears();
    for (const Voice& voice : voices) {
        const SoundSettings& settings = voice.Settings();
        if (voice.StandsStill() || settings.mute) continue;
        // The clamp comes before the listener's volume: 0.8 scaled by 2 is cut to 1, and a
        // listener at 0.5 then hears 0.5.
        AudibleVoice audible{.id = voice.id,
                             .clip = voice.clip,
                             .time = static_cast<float>(voice.time),
                             .gain = Clamp01(settings.volume * voice.volumeScale) * listenerVolume,
                             .pitch = PitchOf(voice),
                             .loop = voice.Loops()};
        if (settings.positional && ears) PlaceInSpace(audible, voice, *ears);
        if (audible.gain > 0) heard.push_back(std::move(audible));
    }
    return heard;
}

std::vector<VoiceId> Mixer::Advance(float seconds) {
    std::vector<VoiceId> ended;
    for (Voice& voice : voices) {
        if (voice.StandsStill()) continue;
        voice.time += seconds * PitchOf(voice);
        // The overshoot is kept: in a clip of 3 s, 3.1 becomes 0.1. The result stays below the
        // length, so a loop never ends by itself.
        if (voice.Loops()) voice.time = std::fmod(voice.time, voice.clip->Length());
        if (voice.time >= voice.clip->Length()) ended.push_back(voice.id);
    }
    std::erase_if(voices, [&](const Voice& voice) { return std::ranges::count(ended, voice.id) > 0; });
    return ended;
}

}  // namespace Engine
