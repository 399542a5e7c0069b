#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

namespace Shardwork {

/// An output that sounds play through, with a level of its own, so that one setting turns a family of them up or down.
/// A template names the file that holds it.
struct AudioMixerGroup {
    float volume = 1;
};

/// A sound that the manager plays by name.
struct Sound {
    std::string name;
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    float pitchRandomize = 0;  ///< How far the pitch may stray either way.
    bool loop = false;
    bool use3Daudio = false;                       ///< A play at a position is heard from there.
    float maxDis = 80;                             ///< Where it has faded to silence.
    std::shared_ptr<const AudioMixerGroup> group;  ///< Without one it plays at its own volume.

    std::vector<Ref<AudioSource>> source;  ///< Its plays that are under way.
    std::string auth;                      ///< Who played it last.
};

void Read(const Data& data, Sound& sound);

/// Plays the sounds of voxel destruction. The first one made outlives its scene and serves all later ones.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    std::vector<Sound> sounds;

    /// Without `ignoreExisting`, a sound that is already playing is not started again.
    void Play(std::string_view name, std::string auth, bool ignoreExisting = true);
    void Play(std::string_view name, std::string auth, bool ignoreExisting, Vec3 position, bool pitchRandomize,
              float volumescale);
    void Stop(std::string_view name);
    /// Only if `auth` played it last.
    void Stop(std::string_view name, std::string_view auth);
    bool IsPlaying(std::string_view name);
    /// Whether any is playing. An unknown name ends the search with a no.
    bool IsPlayingArray(const std::vector<std::string>& names);

    void Bind(Binder& settings) override { settings.Value("sounds", sounds); }
    void OnCreate() override;

private:
    /// The sound, rid of the plays that have ended. An unknown name is a warning.
    Sound* Find(std::string_view name);
    AudioSource& AddSource(Sound& sound, std::string auth);
};

}  // namespace Shardwork
