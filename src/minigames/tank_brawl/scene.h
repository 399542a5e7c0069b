/*
 * Declares the brawl's component registration and the spawning of its scene.
 */
#pragma once

namespace IdleShooter {

void RegisterComponents();
void BuildScene();

}  // namespace IdleShooter
