#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/overlay.h"

namespace Engine {

/// The foremost interface object that blocks the pointer at this point of the screen, if any.
Object* UiObjectAt(Vec2 point);
bool IsPointerOverUi();

/// The interface as a whole, for the frame loop and the test driver.
namespace Ui {

void RegisterComponents();
/// Hands this frame's presses, drags and wheel to the controls.
void HandlePointer();
/// Ends the current press without a click, as when the window loses focus.
void CancelPress();
/// Everything that is shown, ready to be drawn. Valid until the next call.
const Overlay& BuildOverlay();

/// Every shown object of every canvas, from back to front.
std::vector<Object*> ShownObjects();
/// The words of the object's own `Text`, or for a control those of the first shown one below it.
std::string TextOf(Object& object);
/// The shown objects whose control answers a click, whether they are in reach or not.
std::vector<Object*> ShownButtons();
/// A point of the screen where a press really lands on the object; none if it is hidden, covered or disabled.
std::optional<Vec2> PressPoint(const Object& object);

}  // namespace Ui
}  // namespace Engine
