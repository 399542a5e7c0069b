#pragma once

/// The engine as a whole: its start, the order of a frame, and its end.
namespace Engine::Runtime {

/// Makes the engine's components known to templates.
void Start();
/// Runs one frame up to its drawing. Answers whether it ended by loading a scene, whose first frame is then still due.
bool Step(float realSeconds);
void SetPaused(bool paused);
bool IsPaused();
/// Tells components of the end, destroys them, and saves.
void Quit();

}  // namespace Engine::Runtime
