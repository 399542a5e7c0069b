#pragma once

#include "engine/prelude.h"

/// Destroys its object a second after its first frame.
class DestroyNow : public Component {
public:
    void OnFirstFrame() override;
};

/// Mows down the grass that it touches, with a puff.
class GrassCutter : public Component {
public:
    void Bind(Binder& settings) override { settings.Required("_grassHitEffect", _grassHitEffect); }
    void OnTriggerEnter(Collider& other) override;

private:
    std::string _grassHitEffect;  ///< The template's name.
};

/// Throws every body on and below its object forwards when it is enabled.
class Shatter : public Component {
public:
    void OnEnable() override;
};
