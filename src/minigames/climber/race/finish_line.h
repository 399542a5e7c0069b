#pragma once

#include "engine/audio/audio.h"
#include "engine/prelude.h"

namespace project::climber {

/// The pad at the end of a lane. The winner's rises as a podium.
class FinishLine : public Component {
public:
    void Bind(Binder& settings) override {
        settings.Link("confettiEffect_1", confettiEffect_1);
        settings.Link("confettiEffect_2", confettiEffect_2);
    }

    Tween PlayWinShow() {
        confettiEffect_1->Show();
        confettiEffect_2->Show();
        Self().Require<AudioSource>().Play();
        return Tweens::MoveY(Self(), kPodiumHeight, kRiseSeconds);
    }

private:
    static constexpr float kPodiumHeight = 1;
    static constexpr float kRiseSeconds = 2;

    Ref<Object> confettiEffect_1;
    Ref<Object> confettiEffect_2;
};

}  // namespace project::climber
