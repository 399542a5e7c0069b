/*
 * Gives calendar time from the machine or a replacement, plus a shift that jumps add up. Setting a
 * source clears the shift, so earlier jumps do not carry over.
 */
#include "engine/core/wall_clock.h"

#include <chrono>

namespace Engine::WallClock {
namespace {

std::function<double()> replacement;
double shift = 0;

double MachineTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

double Now() {
    return (replacement ? replacement() : MachineTime()) + shift;
}

void SetSource(std::function<double()> source) {
    replacement = std::move(source);
    shift = 0;
}

void Jump(double seconds) {
    shift += seconds;
}

}  // namespace Engine::WallClock
