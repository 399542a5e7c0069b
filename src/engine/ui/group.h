#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Changes the look of the object and all below it.
class Group : public Widget {
public:
    void CopyFrom(const Component& original) override;
    void Restyle(Brush& brush) const override;
    bool AdmitsPointer(Vec2 local) const override;

    float opacity = 1;
    Color tint = kWhite;
    bool grey = false;
    bool clip = false;      ///< Cuts off what reaches beyond the rectangle.
    bool touchable = true;  ///< Without it the pointer passes through everything in the group.

private:
    void BindWidget(Binder& settings) override;
};

}  // namespace Engine
