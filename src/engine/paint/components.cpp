/*
 * Ties the paint component types to the keys that templates name them by, so renaming a key here
 * breaks the templates that use it.
 */
#include "engine/paint/components.h"

#include "engine/core/template.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/decal_painter.h"
#include "engine/paint/paint_fill.h"
#include "engine/paint/paintable_texture.h"

namespace Engine {

void RegisterPaintComponents() {
    RegisterComponent<PaintableTexture>("paintable");
    RegisterComponent<ChangeCounter>("changeCounter");
    RegisterComponent<DecalPainter>("decalPainter");
    RegisterComponent<PaintFill>("paintFill");
}

}  // namespace Engine
