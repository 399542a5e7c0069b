#pragma once

namespace CarAttack {

void RegisterComponents();
void BuildScene();

}  // namespace CarAttack
