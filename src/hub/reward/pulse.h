#pragma once

#include "engine/prelude.h"

/// Lets an advert button swell or shrink to `factor` times its size and back, for ever.
inline void Pulse(Object& button, float factor, float seconds) {
    Tweens::Scale(button, button.LocalScale() * factor, seconds).Loops(-1, LoopType::Yoyo);
}
