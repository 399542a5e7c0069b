#pragma once

#include "engine/prelude.h"
#include "engine/ui/rect.h"

namespace Vorlan {

/// Keeps a full-screen panel within the part of the screen that no notch covers.
class NotchFix : public Component {
public:
    static Area GetSafeArea();

    void OnCreate() override { Refresh(); }
    void OnFrame() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea(Area area);

    Area LastSafeArea;
};

}  // namespace Vorlan
