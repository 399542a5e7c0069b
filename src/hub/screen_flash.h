#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

/// Fades its image in and out again when shown, to cover a cut of the camera.
class ScreenFlash : public Component {
public:
    void OnEnable() override {
        auto* image = &Self().Require<Image>();
        Tweens::Sequence(this)
            .Append(Tweens::Fade(image, 1, 0.8f).Ease(Ease::InQuad))
            .Append(Tweens::Fade(image, 0, 0.5f));
    }
};
