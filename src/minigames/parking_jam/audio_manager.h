/*
 * Gives the car park's components one shared place to trigger sounds. Callers go through the
 * static reference, and the named methods pass their clip on to the one audio source.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

namespace ParkingJam::Scripts {

/// The car park's one-shot sounds, through the audio source of its object.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> audioManagerinstance;

    void Bind(Binder& settings) override;
    void OnCreate() override;

    // Draws anew on each call, so that bumps in a row can sound different.
    void PlayCarHitSfx() const { Play(Random::Pick(carHitClips)); }
    void PlayObstacleHitSfx() const { Play(obstacleHitClip); }
    void PlayCoinPopSfx() const { Play(coinPopClip); }
    void PlayCarPassSfx() const { Play(carPassClip); }
    void PlayLevelCompleteSfx() const { Play(levelCompleteClip); }

private:
    void Play(const AudioClipPtr& clip) const { audioSource->PlayOneShot(clip); }

    std::vector<AudioClipPtr> carHitClips;
    AudioClipPtr obstacleHitClip, coinPopClip, carPassClip, levelCompleteClip;
    // Set in OnCreate, so no sound can be played before that.
    Ref<AudioSource> audioSource;
};

}  // namespace ParkingJam::Scripts
