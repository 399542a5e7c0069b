/*
 * Turns the pointer's state into presses, drags, releases and wheel turns for controls. A press
 * searches the shown canvases from last to first and remembers both the control and the scroll
 * view that respond there; a held pointer feeds the drag, and letting go ends it. All steps share
 * the single `press`, and Grab releases its old control before it hands the press to another.
 */
#include <ranges>

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tree.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 24;  ///< Screen units.

/// The press that is going on.
struct Press {
    Vec2 start{0};
    Ref<Control> control;
    Ref<ScrollView> scroller;  ///< Takes over if the press becomes a drag.
} press;

// Children are tried before their parent, and later siblings before earlier ones. One widget that
// does not admit the point shuts out the whole branch, children included.
Object* HitIn(Object& object, Vec2 point) {
    const std::optional<Vec2> local = ScreenToLocal(object, point);
    if (!local) return nullptr;
    bool admitted = true;
    bool blocked = false;
    Ui::ForEachWidget(object, [&](const Widget& widget) {
        admitted = admitted && widget.AdmitsPointer(*local);
        blocked = blocked || (widget.BlocksPointer() && widget.GetRect().LocalArea().Contains(*local));
    });
    if (!admitted) return nullptr;
    for (Object* child : object.Children() | std::views::reverse) {
        if (Object* hit = Ui::IsShownWithParent(*child) ? HitIn(*child, point) : nullptr) return hit;
    }
    return blocked ? &object : nullptr;
}

void Release(bool clicked) {
    // Emptied before the call, so that an OnRelease which leads back to CancelPress cannot release
    // the control twice.
    if (Control* control = std::exchange(press.control, nullptr))
        Attempt(control, [&] { control->OnRelease(clicked); });
}

void Grab(Control* control) {
    Release(false);
    press.control = control;
    if (control) Attempt(control, [&] { control->OnPress(press.start); });
}

void Begin(Vec2 point) {
    const Object* hit = UiObjectAt(point);
    press.start = point;
    press.scroller = Ui::Responder<ScrollView>(hit);
    if (press.scroller) press.scroller->Stop();
    Grab(Ui::Responder<Control>(hit));
}

void Continue(Vec2 point) {
    if (press.control && Ui::Responder<Control>(&press.control->Self()) != press.control) Release(false);
    const bool kept = press.control && press.control->KeepsDrag();
    if (press.scroller && !kept && glm::distance(point, press.start) > kDragThreshold) {
        // The exchange lets the scroller take over only once. Its press begins at the original
        // start, so the OnDrag below makes up the 24 units or more already covered.
        Grab(std::exchange(press.scroller, nullptr));
    }
    if (Control* control = press.control) Attempt(control, [&] { control->OnDrag(point); });
}

}  // namespace

Object* UiObjectAt(Vec2 point) {
    const std::vector<Canvas*> canvases = Canvas::Shown();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (Object* hit = HitIn(canvas->Self(), point)) return hit;
    }
    return nullptr;
}

bool IsPointerOverUi() {
    return UiObjectAt(Input::PointerPosition()) != nullptr;
}

void Ui::CancelPress() {
    // Otherwise a pointer still held could pass the threshold and have Continue grab the scroller
    // after the cancel.
    press.scroller = nullptr;
    Release(false);
}

void Ui::HandlePointer() {
    Canvas::FollowScreen();
    const Vec2 point = Input::PointerPosition();
    if (Input::PointerPressed()) {
        Begin(point);
    } else if (Input::PointerHeld()) {
        Continue(point);
    } else if (press.control) {
        Release(Responder<Control>(UiObjectAt(point)) == press.control);
    }
    if (Input::Scroll() == 0) return;
    if (ScrollView* view = Responder<ScrollView>(UiObjectAt(point))) view->TurnWheel(Input::Scroll());
}

}  // namespace Engine
