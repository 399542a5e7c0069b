#pragma once

#include "engine/prelude.h"
#include "engine/ui/rect.h"

namespace Vorlan {

/// Keeps a full-screen panel within the part of the screen that no notch covers.
class NotchFix : public Component {
public:
    static Area GetSafeArea();

    void OnCreate() override;
    void OnFrame() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea(Area area);

    Ref<Rect> Panel;    ///< Its own.
    Area LastSafeArea;  ///< Of no size at first, so that the first refresh applies the safe area.
};

}  // namespace Vorlan
