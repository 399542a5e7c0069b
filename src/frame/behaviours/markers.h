#pragma once

#include "engine/core/component.h"

// Components that a scene may carry, and that do nothing.
class Bulldozer : public Engine::Component {};
class ClickCheck : public Engine::Component {};
