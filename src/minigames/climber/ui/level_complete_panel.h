#pragma once
#include "engine/prelude.h"
namespace project::climber::UI { class LevelCompletePanel : public Component {}; }
