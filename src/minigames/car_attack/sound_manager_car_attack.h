#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

namespace CarAttack {

/// The match's sounds. The first one made outlives its scene and serves every later visit.
class SoundManagerCarAttack : public Component {
public:
    /// Without one in the scene, a silent one is made.
    static SoundManagerCarAttack& Instance();

    void PlayRandomCarHitSound() const { PlayOneOf(carHitSounds); }
    void PlayRandomObstacleHitSound() const { PlayOneOf(obstacleHitSounds); }
    void PlayRandomBuildingHitSound() const { PlayOneOf(buildingHitSounds); }
    void PlayEnemyCarDestroySound() const { PlayOneOf({enemyCarDestroySound}); }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override { audioSource = Self().Add<AudioSource>(); }

private:
    void PlayOneOf(const std::vector<AudioClipPtr>& clips) const;

    static inline Ref<SoundManagerCarAttack> instance;

    Ref<AudioSource> audioSource;
    std::vector<AudioClipPtr> carHitSounds;
    std::vector<AudioClipPtr> obstacleHitSounds;
    std::vector<AudioClipPtr> buildingHitSounds;
    AudioClipPtr enemyCarDestroySound;
};

}  // namespace CarAttack
