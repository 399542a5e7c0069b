#pragma once

/// The race and the hub around it.
void BuildRaceScene();
