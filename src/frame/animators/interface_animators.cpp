/*
 * Supplies the tweens that move an anchored rectangle and recolour a text. Both classes let the
 * base complete the running tween before they write the starting value, or that tween's end would
 * overwrite it. They begin differently: AnchorMover resets itself first, TextBlinker starts from
 * the colour the text has.
 */
#include "frame/animators/interface_animators.h"

namespace MySDK {

void AnchorMover::Bind(Binder& settings) {
    AnimatorBase::Bind(settings);
    settings.Value("IsLocal", IsLocal);
    settings.Value("FinalPosition", FinalPosition);
}

void AnchorMover::OnCreate() {
    AnimatorBase::OnCreate();
    Init();
}

void AnchorMover::Init() {
    // OnCreate and ResetValues both come here. Only the first call may record the position, since
    // a later one could find the object already moved.
    if (m_rectTransform) return;
    m_rectTransform = Self().Require<Rect>();
    m_InitialPosition = AnchoredPosition();
}

void AnchorMover::ResetValues() {
    Init();
    AnimatorBase::ResetValues();
    SetAnchoredPosition(m_InitialPosition);
}

Engine::Tween AnchorMover::MakeTween() {
    ResetValues();
    const auto get = BindTo(this, &AnchorMover::AnchoredPosition);
    const auto set = BindTo(this, &AnchorMover::SetAnchoredPosition);
    return Tweens::To(this, get, set, FinalPosition, Duration).Relative(IsRelative);
}

Vec3 AnchorMover::AnchoredPosition() const {
    // An anchored position has no depth, so z comes from the local position.
    return {m_rectTransform->AnchoredPosition(), Self().LocalPosition().z};
}

void AnchorMover::SetAnchoredPosition(Vec3 position) {
    m_rectTransform->SetAnchoredPosition(Vec2(position));
    // Reads x and y back after the anchored position is set, so that only z is replaced.
    Self().SetLocalPosition({Vec2(Self().LocalPosition()), position.z});
}

void TextBlinker::Bind(Binder& settings) {
    AnimatorBase::Bind(settings);
    settings.Value("Initial", Initial);
    settings.Value("Final", Final);
    // Only when asked for: such plain names are sure to be found somewhere in a scene.
    if (settings.Take("Text")) settings.Link("Text", Text);
    if (settings.Take("Label")) settings.Link("Label", Label);
}

void TextBlinker::OnCreate() {
    AnimatorBase::OnCreate();
    ResetValues();
}

void TextBlinker::ResetValues() {
    AnimatorBase::ResetValues();
    if (const Object* text = Blinking()) text->Require<Lettering>().color = Initial;
}

Engine::Tween TextBlinker::MakeTween() {
    const Object* text = Blinking();
    // With neither Text nor Label linked there is nothing to colour, and the base gets an empty
    // tween.
    return text ? Tweens::Value(text, text->Require<Lettering>().color, Final, Duration) : Engine::Tween();
}

}  // namespace MySDK
