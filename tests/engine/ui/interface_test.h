/*
 * Gives interface tests a fixed screen, canvases spawned from JSON, a finger that drags in steps
 * and a click counter. Call CountClicks() after spawning, for it subscribes to the buttons it
 * finds at that moment, and follow Drag() with Lift() to let go.
 */
#pragma once

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

/// A screen of 1080 x 1920 units.
class InterfaceTest : public EngineTest, public Owner {
protected:
    // 540 by 960 pixels for 1080 by 1920 units, so one unit is half a pixel.
    InterfaceTest() { Screen::SetWindow({540, 960}, 96); }

    static Object& SpawnCanvas(const std::string& children, int order = 0) {
        return SpawnJson(R"({"canvas": {"order": )" + std::to_string(order) + R"(}, "children": [)" + children + "]}");
    }

    /// Presses, and moves in ten frames; the finger stays down.
    static void Drag(Vec2 from, Vec2 to) {
        Input::PostPress(from);
        Frames(1);
        for (int step = 1; step <= 10; ++step) {
            Input::PostMove(Lerp(from, to, static_cast<float>(step) / 10));
            Frames(1);
        }
    }

    static void Lift() {
        Input::PostRelease();
        Frames(1);
    }

    void CountClicks(Object& root) {
        for (Button* button : root.AllInChildren<Button>()) button->onClick.Subscribe(this, [this] { ++clicks; });
    }

    static constexpr Vec2 kMiddle{540, 960};
    int clicks = 0;
};
