/*
 * Plays named sounds through source objects made for each play. A play first goes through Find,
 * which drops the ended sources from the sound's list, and then through AddSource, which makes a
 * source under the manager, fills it from the template and lists it. Whether a sound is playing is
 * simply whether that list still holds something after Find.
 */
#include "voxel/sound_manager.h"

namespace Shardwork {
namespace {

/// Seconds that a source is kept after its clip's end.
constexpr float kLinger = 0.1f;

}  // namespace

// Optional keys fall back on the value that the sound already has. A group object is made for each
// sound, so two sounds that name the same file do not share one.
void Read(const Data& data, Sound& sound) {
    data.AllowOnly({"name", "clip", "volume", "pitch", "pitchRandomize", "loop", "use3Daudio", "maxDis", "group"});
    sound.name = data.Get<std::string>("name");
    sound.clip = data.Get<AudioClipPtr>("clip");
    sound.volume = data.Get("volume", sound.volume);
    sound.pitch = data.Get("pitch", sound.pitch);
    sound.pitchRandomize = data.Get("pitchRandomize", sound.pitchRandomize);
    sound.loop = data.Get("loop", sound.loop);
    sound.use3Daudio = data.Get("use3Daudio", sound.use3Daudio);
    sound.maxDis = data.Get("maxDis", sound.maxDis);
    if (data.Has("group")) {
        const Data group = LoadData(data.Get<std::string>("group"));
        group.AllowOnly({"volume", "note"});
        sound.group = std::make_shared<AudioMixerGroup>(AudioMixerGroup{.volume = group.Get("volume", 1.0f)});
    }
}

void SoundManager::OnCreate() {
    if (instance) return Self().Destroy();
    instance = this;
    Self().KeepAcrossScenes();
}

void SoundManager::Play(std::string_view name, std::string auth, bool ignoreExisting) {
    Sound* sound = Find(name);
    if (sound && (ignoreExisting || sound->source.empty())) AddSource(*sound, std::move(auth)).Play();
}

void SoundManager::Play(std::string_view name, std::string auth, bool ignoreExisting, Vec3 position,
                        bool pitchRandomize, float volumescale) {
    Sound* sound = Find(name);
    if (!sound || (!ignoreExisting && !sound->source.empty())) return;
    AudioSource& source = AddSource(*sound, std::move(auth));
    source.Self().SetPosition(position);
    source.positional = sound->use3Daudio;
    source.volume *= volumescale;
    // With a pitch of 1 and a pitchRandomize of 0.1, the play ends up between 0.9 and 1.1.
    if (pitchRandomize) source.pitch += Random::Range(-sound->pitchRandomize, sound->pitchRandomize);
    source.Play();
}

void SoundManager::Stop(std::string_view name) {
    Sound* sound = Find(name);
    if (!sound) return;
    for (const auto& source : std::exchange(sound->source, {})) {
        source->Stop();
        source->Self().Destroy();
    }
}

void SoundManager::Stop(std::string_view name, std::string_view auth) {
    if (const Sound* sound = Find(name); sound && sound->auth == auth) Stop(name);
}

bool SoundManager::IsPlaying(std::string_view name) {
    const Sound* sound = Find(name);
    return sound && !sound->source.empty();
}

bool SoundManager::IsPlayingArray(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const Sound* sound = Find(name);
        // The order of the names matters: with "b" playing and "x" unknown, {"b", "x"} gives true
        // but {"x", "b"} gives false.
        if (!sound) return false;
        if (!sound->source.empty()) return true;
    }
    return false;
}

Sound* SoundManager::Find(std::string_view name) {
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    if (found == sounds.end()) {
        LogWarning("Sound whit name " + std::string(name) + " not found!");
        return nullptr;
    }
    // Sources destroyed by their timer leave empty refs behind, and these must go before a caller
    // tests the list.
    std::erase_if(found->source, [](const auto& source) { return !source; });
    return &*found;
}

AudioSource& SoundManager::AddSource(Sound& sound, std::string auth) {
    auto& source = Object::Create(sound.name + " source", &Self()).Add<AudioSource>();
    source.clip = sound.clip;
    // The group's level is taken in once, here: a sound of 0.8 in a group at 0.5 starts at 0.4.
    source.volume = sound.volume * (sound.group ? sound.group->volume : 1);
    source.pitch = sound.pitch;
    source.loop = sound.loop;
    source.maxDistance = sound.maxDis;
    // A looping source has no end of its own and stays until Stop; the source of a 2 second clip
    // goes after 2.1 seconds.
    if (!sound.loop) source.Self().Destroy(sound.clip->Length() + kLinger);
    sound.source.emplace_back(source);
    sound.auth = std::move(auth);
    return source;
}

}  // namespace Shardwork
