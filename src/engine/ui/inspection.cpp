/*
 * Reports what is shown and where it can be pressed. ShownObjects walks each shown canvas, parents
 * before children, and ShownButtons thins that list. PressPoint tries points of a rectangle until
 * PressLandsOn, which asks UiObjectAt what lies there, accepts one.
 */
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/tree.h"

namespace Engine::Ui {
namespace {

/// Where to try a rectangle along each side, the middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

void Collect(Object& object, std::vector<Object*>& shown) {
    shown.push_back(&object);
    for (Object* child : object.Children()) {
        if (IsShownWithParent(*child)) Collect(*child, shown);
    }
}

// An object with its own control must be the one that answers. One without counts as hit through
// what lies below it, or as part of the control that answers, as a label on a button does.
bool PressLandsOn(const Object& object, Vec2 point) {
    const Object* hit = Area{Vec2(0), Screen::Size()}.Contains(point) ? UiObjectAt(point) : nullptr;
    if (!hit || hit->IsHeld()) return false;
    const Control* answering = Responder<Control>(hit);
    if (const Control* own = object.Get<Control>()) return answering == own;
    return hit->IsWithin(object) || (answering && object.IsWithin(answering->Self()));
}

}  // namespace

std::vector<Object*> ShownObjects() {
    std::vector<Object*> shown;
    for (const Canvas* canvas : Canvas::Shown()) Collect(canvas->Self(), shown);
    return shown;
}

std::string TextOf(Object& object) {
    if (!object.Get<Text>() && !object.Get<Control>()) return {};
    for (const Text* text : object.AllInChildren<Text>()) {
        if (text->IsLive()) return text->GetText();
    }
    return {};
}

std::vector<Object*> ShownButtons() {
    std::vector<Object*> buttons = ShownObjects();
    std::erase_if(buttons, [](const Object* object) { return !object->Get<Button>(); });
    return buttons;
}

std::optional<Vec2> PressPoint(const Object& object) {
    const Rect* rect = object.GetInParent<Rect>();
    if (!rect || !object.IsActive()) return std::nullopt;
    const Area area = rect->LocalArea();
    // Up to 25 points, the centre first, so an object with only its middle covered can still be
    // found at a free one.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point(object.TransformPoint({area.origin + area.size * Vec2(x, y), 0}));
            if (PressLandsOn(object, point)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace Engine::Ui
