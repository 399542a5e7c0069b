#pragma once

#include <optional>

#include "engine/core/binder.h"
#include "engine/math/geometry.h"

namespace Engine {

class Widget;

/// The rectangle of an interface object. The object's position is the rectangle's pivot and is free to be moved: layout
/// only shifts it by as much as its anchor moves. Without settings it fills its parent.
class Rect : public Component {
public:
    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override;
    void OnEnable() override;
    void OnLateFrame() override;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);
    /// Around the pivot, in the object's own space.
    Area LocalArea() const { return {-pivot * size, size}; }
    /// The upright box around it, in screen units.
    Area ScreenArea() const;

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const { return Vec2(Self().LocalPosition()) - anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    /// Shares of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// For layouts: anchors the rectangle to this place in its parent's space.
    void SetSlot(Vec2 bottomLeft);

    /// Follows the parent's rectangle, and so does everything below.
    void Reflow();
    const std::vector<Ref<Widget>>& Widgets() const { return widgets; }

private:
    friend class Widget;

    Area ParentArea() const;
    void ReadAnchor(const Data& anchor);

    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 extraSize{0};  ///< Beyond the span between the anchors.
    std::optional<Vec2> slot;

    Vec2 size{0};
    Vec2 anchorPoint{0};  ///< In the parent's space.
    const Object* laidOutIn = nullptr;
    bool bound = false;
    std::vector<Ref<Widget>> widgets;
};

/// The upright box around `area` once `matrix` has moved it.
Area TransformArea(const Mat4& matrix, Area area);

}  // namespace Engine
