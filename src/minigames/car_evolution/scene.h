#pragma once

namespace CarEvolution {

void RegisterComponents();
/// The scene "CarEvMiniGame": the track of the stored level, the car, the cameras and the interface.
void BuildScene();

}  // namespace CarEvolution
