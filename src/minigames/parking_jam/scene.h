#pragma once

namespace ParkingJam::Scripts {

void RegisterComponents();
/// Builds "Level1", the car park.
void BuildScene();

}  // namespace ParkingJam::Scripts
