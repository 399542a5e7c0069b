#pragma once

namespace project::climber {

void RegisterComponents();
/// Builds "ScribbleClimb".
void BuildScene();

}  // namespace project::climber
