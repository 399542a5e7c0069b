/*
 * Looks up what the interface currently shows, so that scripts and pilots can aim at objects by
 * name and print what is there. Nothing is cached, so a point holds only until the interface next
 * changes.
 */
#include "playtest/interface.h"

#include "engine/ui/interface.h"

namespace Playtest {

std::optional<Vec2> FindPressPoint(std::string_view name) {
    for (const Object* object : Ui::ShownObjects()) {
        if (object->name != name) continue;
        // Several objects may share a name, so one that is out of reach does not end the search.
        if (const auto point = Ui::PressPoint(*object)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> FindUncoveredPoint(std::string_view name) {
    for (const Object* object : Ui::ShownObjects()) {
        if (object->name != name) continue;
        const Vec2 middle(object->Position());
        // The topmost hit may be a child of the object, which counts as the object itself.
        if (const Object* hit = UiObjectAt(middle); hit && !hit->IsHeld() && hit->IsWithin(*object)) return middle;
    }
    return std::nullopt;
}

std::vector<Vec2> ButtonPoints() {
    std::vector<Vec2> points;
    for (const Object* button : Ui::ShownButtons()) {
        if (const auto point = Ui::PressPoint(*button)) points.push_back(*point);
    }
    return points;
}

std::string DescribeInterface() {
    std::string lines = "scene " + Scenes::ActiveName() + "\n";
    for (Object* object : Ui::ShownObjects()) {
        std::string text = Ui::TextOf(*object);
        // Keeps each text on one line, as the listing has one line for each object.
        std::ranges::replace(text, '\n', ' ');
        lines += object->name + "\t" + text + "\n";
    }
    return lines;
}

}  // namespace Playtest
