#pragma once

namespace Engine {

/// "paintable", "changeCounter", "decalPainter" and "paintFill".
void RegisterPaintComponents();

}  // namespace Engine
