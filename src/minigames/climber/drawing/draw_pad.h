#pragma once

#include "engine/prelude.h"

namespace project::climber {

/// Keeps the drawing camera on a strip of the same height at the foot of any screen, so that the same movement of the
/// finger always draws the same wheel. It tells the cameras drawn before it that the paper hides what they would draw
/// there.
class DrawPad : public Component {
public:
    void Bind(Binder& settings) override;
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    float height = 0;  ///< Screen units.
    Ref<Object> paper;
    float rim = 0;  ///< How far in from the paper's sides it is opaque, in world units.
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
