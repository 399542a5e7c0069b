/*
 * Turns the safe area into panel anchors, as fractions of the screen, at creation and again
 * whenever a frame finds it changed.
 */
#include "frame/notch_fix.h"

#include "engine/core/screen.h"

namespace Vorlan {

void NotchFix::OnCreate() {
    Panel = Self().GetOrAdd<Rect>();
    Refresh();
}

Area NotchFix::GetSafeArea() {
    return Screen::SafeArea();
}

void NotchFix::Refresh() {
    if (GetSafeArea() != LastSafeArea) ApplySafeArea(GetSafeArea());
}

void NotchFix::ApplySafeArea(Area area) {
    LastSafeArea = area;
    Panel->SetAnchors(area.origin / Screen::Size(), area.End() / Screen::Size());
}

}  // namespace Vorlan
