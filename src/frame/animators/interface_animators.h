#pragma once

#include "engine/text/lettering.h"
#include "engine/ui/rect.h"
#include "frame/animators/animator_base.h"

namespace MySDK {

/// Moves an interface object from its first anchored position to `FinalPosition`.
class AnchorMover : public AnimatorBase {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;
    void ResetValues() override;

    /// Anchored positions are the parent's in any case, so this changes nothing.
    bool IsLocal = false;
    Vec3 FinalPosition{0};

private:
    Engine::Tween MakeTween() override;
    void Init();
    Vec3 AnchoredPosition() const;
    void SetAnchoredPosition(Vec3 position);

    Ref<Rect> m_rectTransform;  ///< Empty until `Init`.
    Vec3 m_InitialPosition{0};
};

/// Turns the colour of a text, on the screen or in the world, from `Initial` to `Final`.
class TextBlinker : public AnimatorBase {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;
    void ResetValues() override;

    Color Initial = kWhite;
    Color Final = kWhite;
    Ref<Object> Text;
    Ref<Object> Label;  ///< Used when `Text` is not set.

private:
    Engine::Tween MakeTween() override;
    Object* Blinking() const { return Text ? Text : Label; }
};

}  // namespace MySDK
