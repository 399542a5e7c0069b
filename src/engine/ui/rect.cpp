/*
 * Works out a rectangle's place and size from its parent's area, two anchors, a pivot and an extra
 * size. The setters change these inputs and call Reflow, which derives `anchorPoint` and `size`
 * and goes on to the rectangles below when the size has changed. Reflow only shifts the object's
 * position by the anchor's movement, so `anchorPoint` must stay the one last applied.
 */
#include "engine/ui/rect.h"

#include "engine/core/screen.h"
#include "engine/text/lettering.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Vec4> kStretches[] = {
    {"fill", {0, 0, 1, 1}},     {"topEdge", {0, 1, 1, 1}},   {"bottomEdge", {0, 0, 1, 0}},
    {"leftEdge", {0, 0, 0, 1}}, {"rightEdge", {1, 0, 1, 1}}, {"across", {0, 0.5f, 1, 0.5f}},
};

// Passes through objects without a rectangle and stops at the first rectangle of each branch,
// whose own Reflow goes deeper if its size changes.
void ReflowBelow(const Object& object) {
    for (const Object* child : object.Children()) {
        Rect* rect = child->Get<Rect>();
        rect ? rect->Reflow() : ReflowBelow(*child);
    }
}

}  // namespace

void Rect::Bind(Binder& settings) {
    const Data givenSize = settings.Take("size");
    if (givenSize) anchorMin = anchorMax = Vec2(0.5f);
    if (const Data anchor = settings.Take("anchor")) ReadAnchor(anchor);
    if (const Data point = settings.Take("pivot")) pivot = ReadCompassPoint(point);
    Vec2 offset(0);
    Insets margin;
    settings.Value("offset", offset);
    settings.Value("margin", margin);

    if (givenSize) extraSize = givenSize.As<Vec2>();
    // On a stretched axis the margin replaces any given size. In a parent 100 wide with margins of
    // 10 and 20 and a pivot of 0.5, the extra size is -30 and the offset 10 - 15 = -5: the pivot
    // stands at 45, and the rectangle runs from 10 to 80.
    for (const int axis : {0, 1}) {
        if (anchorMin[axis] == anchorMax[axis]) continue;
        extraSize[axis] = -margin.Total()[axis];
        offset[axis] += margin.low[axis] + extraSize[axis] * pivot[axis];
    }
    Self().SetLocalPosition(Self().LocalPosition() + Vec3(offset, 0));
    // Set before Reflow so that the parent counts as unchanged: the anchor point is then added to
    // the position, which so far holds only the offset.
    laidOutIn = Self().Parent();
    bound = true;
    Reflow();
}

void Rect::ReadAnchor(const Data& anchor) {
    std::optional<Vec4> span;
    if (anchor.IsList() && anchor.Items().size() == 4) span = anchor.As<Vec4>();
    for (const auto& [name, stretch] : kStretches) {
        if (anchor.IsText() && anchor.As<std::string>() == name) span = stretch;
    }
    anchorMin = span ? Vec2(span->x, span->y) : ReadCompassPoint(anchor);
    anchorMax = span ? Vec2(span->z, span->w) : anchorMin;
}

void Rect::CopyFrom(const Component& original) {
    const auto& from = static_cast<const Rect&>(original);
    extraSize = from.extraSize;
    SetAnchors(from.anchorMin, from.anchorMax);
    SetAnchoredPosition(from.AnchoredPosition());
}

void Rect::OnEnable() {
    if (Layout* layout = Self().Parent() ? Self().Parent()->Get<Layout>() : nullptr) layout->Arrange();
}

void Rect::OnLateFrame() {
    if (laidOutIn != Self().Parent()) Reflow();
}

void Rect::SetSize(Vec2 newSize) {
    if (newSize == size) return;
    // Only the part beyond the anchors' span is stored: 150 wide in a parent of 200 that it fills
    // gives -50, and it still stretches later.
    extraSize = newSize - ParentArea().size * (anchorMax - anchorMin);
    Reflow();
}

Area Rect::ScreenArea() const {
    return TransformArea(Self().Matrix(), LocalArea());
}

void Rect::SetAnchoredPosition(Vec2 position) {
    if (laidOutIn != Self().Parent()) Reflow();
    Self().SetLocalPosition({anchorPoint + position, Self().LocalPosition().z});
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Reflow();
}

void Rect::SetSlot(Vec2 bottomLeft) {
    const Vec2 point = bottomLeft + pivot * size;
    if (slot == point) return;
    // A newcomer goes to its slot, wherever it stood before.
    if (laidOutIn != Self().Parent()) SetAnchoredPosition(Vec2(0));
    // Comes after the move to a new parent, since the Reflow in there clears the slot.
    slot = point;
    Reflow();
}

void Rect::Reflow() {
    if (!bound) return;
    const bool sameParent = std::exchange(laidOutIn, Self().Parent()) == Self().Parent();
    if (!sameParent) slot.reset();

    const Area parent = ParentArea();
    const Vec2 point = slot.value_or(parent.origin + parent.size * glm::mix(anchorMin, anchorMax, pivot));
    // Keeps whatever displacement the object has. If its anchor moves from 50 to 70, an object at
    // 45 goes to 65. Under a new parent it stays put, and its anchored position changes instead.
    if (sameParent) Self().SetLocalPosition(Self().LocalPosition() + Vec3(point - anchorPoint, 0));
    anchorPoint = point;

    const Vec2 newSize = parent.size * (anchorMax - anchorMin) + extraSize;
    // The children's areas depend on this size and the pivot, not on the position, so a mere move
    // needs no work below.
    if (std::exchange(size, newSize) != newSize) ReflowBelow(Self());
}

Area Rect::ParentArea() const {
    // An object without a rectangle only groups its children, which are laid out in the rectangle above it.
    if (const Rect* above = Self().Parent() ? Self().Parent()->GetInParent<Rect>() : nullptr) return above->LocalArea();
    return Self().Get<Canvas>() ? Area{Vec2(0), Screen::Size()} : Area{};
}

Area TransformArea(const Mat4& matrix, Area area) {
    const Bounds box = Bounds{Vec3(area.origin, 0), Vec3(area.End(), 0)}.Transformed(matrix);
    return box.IsEmpty() ? Area{} : Area{Vec2(box.min), Vec2(box.Size())};
}

}  // namespace Engine
