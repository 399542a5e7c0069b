/*
 * Binds the clips, then on creation publishes this component and fetches its audio source, adding
 * one if the object has none. Both must happen before a sound is played.
 */
#include "minigames/parking_jam/audio_manager.h"

namespace ParkingJam::Scripts {

void AudioManager::Bind(Binder& settings) {
    settings.Required("carHitClips", carHitClips);
    settings.Required("obstacleHitClip", obstacleHitClip);
    settings.Required("coinPopClip", coinPopClip);
    settings.Required("carPassClip", carPassClip);
    settings.Required("levelCompleteClip", levelCompleteClip);
}

void AudioManager::OnCreate() {
    audioManagerinstance = this;
    audioSource = &Self().GetOrAdd<AudioSource>();
}

}  // namespace ParkingJam::Scripts
