#pragma once

#include "engine/audio/audio_source.h"

namespace Engine {

/// Plays a clip once to its end, whatever becomes of the caller or the scene: for the interface.
void PlaySound(std::string_view name, float volume = 1, float pitch = 1);
/// The same, heard from a place in the world. An empty clip plays nothing.
void PlayClipAtPoint(const AudioClipPtr& clip, Vec3 position, float volume = 1);

void RegisterAudioComponents();

namespace Audio {

/// The listener's volume, 0 to 1. It holds across scenes.
float Volume();
void SetVolume(float volume);

/// Opens the sound device in the background. Until then, or when there is none, all plays in silence.
void OpenDevice();
void CloseDevice();

/// For tests: in place of a device, `RenderLoopback` mixes the next seconds into left and right samples by turns.
void OpenLoopback();
std::vector<float> RenderLoopback(float seconds);

// For the frame loop. While the game is held, every source stands still, even one that outlives scenes.
void Advance();
void SetPaused(bool paused);

}  // namespace Audio
}  // namespace Engine
