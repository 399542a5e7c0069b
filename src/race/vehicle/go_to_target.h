#pragma once

#include "engine/prelude.h"

/// Moves its object under a vehicle and eases it into the place, turn and size of a target there.
class GoToTarget : public Component {
public:
    void Bind(Binder& settings) override {
        settings.Link("ParentCycle", ParentCycle);
        settings.Link("target", target);
        settings.Value("a", a);
    }

    void OnFirstFrame() override {
        Self().SetParent(ParentCycle);
        Tweens::MoveLocal(Self(), target->LocalPosition(), 0.25f);
        Tweens::RotateLocal(Self(), target->LocalEuler(), 0.25f);
        Tweens::Scale(Self(), target->LocalScale(), 0.4f);
        if (a) Tweens::MoveLocal(Self(), target->LocalPosition(), 0.25f);
    }

private:
    Ref<Object> ParentCycle, target;
    bool a = false;
};
