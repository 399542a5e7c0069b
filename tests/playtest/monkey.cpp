/*
 * Plays at random by picking a tap on a button, a tap anywhere or a drag, then pausing briefly.
 * All choices come from the given generator, so a seed can repeat a run.
 */
#include "playtest/monkey.h"

#include "playtest/interface.h"

namespace Playtest {
namespace {

Vec2 Anywhere(Generator& chance) {
    // Drawn in its own statement, since the order in which arguments are evaluated is not fixed.
    const float x = chance.Value();
    return Driver::At(x, chance.Value());
}

void Drag(Driver& driver, Generator& chance) {
    driver.Press(Anywhere(chance));
    for (int strokes = chance.Range(1, 4); strokes > 0; --strokes) {
        const Vec2 to = Anywhere(chance);
        driver.Move(to, chance.Range(0.05f, 0.6f));
    }
    driver.Release();
}

}  // namespace

void Monkey(Driver& driver, Generator& chance, float seconds) {
    // Checked only between actions, so the last may run past the end.
    for (const double end = driver.Now() + seconds; driver.Now() < end;) {
        // With buttons in reach, the shares are 50% buttons, 20% taps anywhere and 30% drags.
        const std::vector<Vec2> buttons = chance.Value() < 0.5f ? ButtonPoints() : std::vector<Vec2>();
        if (!buttons.empty()) {
            driver.Tap(buttons[chance.Next() % buttons.size()]);
        } else if (chance.Value() < 0.4f) {
            driver.Tap(Anywhere(chance));
        } else {
            Drag(driver, chance);
        }
        driver.Wait(chance.Range(0.0f, 0.3f));
    }
}

}  // namespace Playtest
