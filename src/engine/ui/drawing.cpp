#include "engine/ui/interface.h"
#include "engine/ui/opacity.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tree.h"

namespace Engine::Ui {
namespace {

void DrawTree(const Object& object, Brush brush) {
    ForEachWidget(object, [&](const Widget& widget) { widget.Restyle(brush); });
    if (brush.tint.a <= 0) return;
    ForEachWidget(object, [&](Widget& widget) { Attempt(&widget, [&] { widget.Draw(brush); }); });

    const Mat4 matrix = brush.matrix;
    ScrollView* scroll = object.Get<ScrollView>();
    for (const Object* child : object.Children()) {
        if (!IsShownWithParent(*child)) continue;
        brush.matrix = matrix * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        if (scroll && scroll->IsLive() && child == object.Children().front()) {
            const Area area = scroll->Content().LocalArea();
            scroll->ContentPicture().Draw(brush, area, [child](const Brush& inner) { DrawTree(*child, inner); });
        } else {
            DrawTree(*child, brush);
        }
    }
}

}  // namespace

const Overlay& BuildOverlay() {
    static Overlay overlay;
    overlay.Clear();
    BeginInterfaceFrame();
    Canvas::FollowScreen();
    for (const Canvas* canvas : Canvas::Shown()) DrawTree(canvas->Self(), {&overlay, canvas->Self().Matrix()});
    return overlay;
}

}  // namespace Engine::Ui
