#pragma once

// The vocabulary that every piece of the game is written in. Only game code includes this, never the engine.

#include "engine/core/binder.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

using namespace Engine;
