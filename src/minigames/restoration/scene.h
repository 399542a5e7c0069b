#pragma once

namespace DIYCar {

void RegisterComponents();
/// The garage of "Restore_Jandor": one level a load.
void BuildScene();

}  // namespace DIYCar
