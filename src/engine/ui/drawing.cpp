#include "engine/ui/interface.h"
#include "engine/ui/motion.h"
#include "engine/ui/opacity.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tree.h"

namespace Engine::Ui {
namespace {

void DrawTree(const Object& object, Brush brush);

/// The object's widgets and all below it, as `brush` draws them.
void DrawContent(const Object& object, Brush brush) {
    ForEachWidget(object, [&](Widget& widget) { Attempt(&widget, [&] { widget.Draw(brush); }); });

    const Mat4 matrix = brush.matrix;
    ScrollView* scroll = object.Get<ScrollView>();
    for (const Object* child : object.Children()) {
        if (!IsShownWithParent(*child)) continue;
        brush.matrix = matrix * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        if (scroll && scroll->IsLive() && child == object.Children().front() && !brush.intoPicture) {
            const Area area = scroll->Content().LocalArea();
            scroll->ContentPicture().Draw(brush, area, [child](const Brush& inner) { DrawTree(*child, inner); });
        } else {
            DrawTree(*child, brush);
        }
    }
}

void DrawTree(const Object& object, Brush brush) {
    // A group popping in is drawn as it stands, into one picture that is shown as it pops: drawn layer by layer as it
    // grew, the climb's panel of six cards had made each of those frames about a millisecond longer.
    PopIn* popIn = brush.intoPicture ? nullptr : object.Get<PopIn>();
    if (popIn && !popIn->IsLive()) popIn = nullptr;
    const std::optional<PopIn::Look> look = popIn ? popIn->Popping() : std::nullopt;
    Mat4 beforePop = brush.matrix;
    ForEachWidget(object, [&](const Widget& widget) {
        if (&widget != popIn) return widget.Restyle(brush);
        beforePop = brush.matrix;
        // Drawn through the picture, the pop moves the picture rather than what is in it.
        if (!look) widget.Restyle(brush);
    });
    if (!look) {
        if (popIn) popIn->Picture().Release();
        if (brush.tint.a > 0) DrawContent(object, brush);
        return;
    }
    if (brush.tint.a * look->alpha <= 0) return;
    // The pop's move and scale about the object, carried over to the screen.
    const Mat4 pose =
        beforePop * Compose(Vec3(look->offset, 0), AngleAxis(0, kForward), Vec3(look->scale)) * glm::inverse(beforePop);
    if (popIn->Picture().DrawPosed(brush, pose, popIn->LargestScale(), look->alpha,
                                   [&object](const Brush& inner) { DrawContent(object, inner); })) {
        return;
    }
    brush.matrix = pose * brush.matrix;
    brush.tint.a *= look->alpha;
    DrawContent(object, brush);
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
