/*
 * Starts the restoration scene on a stored level and gives its tests access to the manager, the
 * tools and the screen. Open has to come before the rest, since it creates the driver and loads
 * the scene in which the accessors look. The rubbing times it gathers add up over the whole test.
 */
#pragma once

#include <fmt/core.h>

#include <map>

#include "engine/paint/change_counter.h"
#include "engine/paint/paint_fill.h"
#include "engine/paint/paintable_texture.h"
#include "minigames/restoration/game_manager_diy.h"
#include "minigames/restoration/paint_controller.h"
#include "minigames/restoration/ui_manager_diy.h"
#include "support/game/game_test.h"

namespace DIYCar {

inline constexpr int kLevelCount = 6;

class RestorationTest : public GameTest {
protected:
    /// Opens the scene on a stored level, and keeps count of the seconds that the finger rubs in each phase.
    Playtest::Driver& Open(int level, const Setup& base = {}) {
        // Works on a copy, so the caller's other settings survive while its preferences are
        // replaced by the stored level.
        Setup setup = base;
        setup.preferences = fmt::format(R"({{"DIY_scene": {}}})", level);
        Start("Restore_Jandor", setup);
        driver->frameWrapper = [this](const std::function<void()>& step) {
            // The frame runs first, so the touch and the tool are read as that frame left them.
            step();
            if (const PaintController* pc = FindComponent<PaintController>();
                pc && driver->IsPressing() && pc->touched) {
                rubbed[pc->choice] += Playtest::Driver::kFrame;
            }
        };
        driver->Wait(0.1f);
        return *driver;
    }

    GameManagerDIY& Manager() const { return *FindComponent<GameManagerDIY>(); }
    PaintController& Tools() const { return *FindComponent<PaintController>(); }
    UiManagerDIY& Screen() const { return *UiManagerDIY::Instance; }
    bool Shown(std::string_view name) const {
        const Object* object = FindObject(name);
        return object && object->IsActive();
    }

    /// Rubs to and fro across the middle of the car for that long.
    void Rub(float seconds, float reach = 160) {
        const Vec2 middle = Playtest::Driver::At(0.5f, 0.45f);
        driver->Press(middle - Vec2(reach, 0));
        // A pass takes 0.6 s and is finished once begun, so Rub(1) makes two passes and lasts 1.2
        // s.
        for (float t = 0; t < seconds; t += 0.6f) {
            driver->Move(middle + Vec2(reach, 40), 0.3f);
            driver->Move(middle - Vec2(reach, -40), 0.3f);
        }
        driver->Release();
    }

    std::map<PaintController::choices, float> rubbed;
};

}  // namespace DIYCar
