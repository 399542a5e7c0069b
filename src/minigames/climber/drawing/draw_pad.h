#pragma once

#include "engine/core/screen.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace project::climber {

/// Keeps the drawing camera on a strip of the same height at the foot of any screen, so that the same movement of the
/// finger always draws the same wheel.
class DrawPad : public Component {
public:
    void Bind(Binder& settings) override { settings.Required("height", height); }
    void OnEnable() override { OnFrame(); }
    void OnFrame() override {
        const float screen = Screen::Size().y;
        Self().Require<Camera>().viewport = {{0, Screen::SafeArea().origin.y / screen}, {1, height / screen}};
    }

private:
    float height = 0;  ///< Screen units.
};

/// Keeps the drawing hint on a point that moves.
class TutorialAnim : public Component {
public:
    void Bind(Binder& settings) override { settings.Link("target", target); }
    void OnFrame() override { Self().SetPosition(target->Position()); }

private:
    Ref<Object> target;
};

}  // namespace project::climber
