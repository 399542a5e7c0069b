#pragma once

#include "engine/text/lettering.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Words in the object's rectangle. `SetText` is `Lettering`'s, `color` and the rest are `TextStyle`'s.
class Text : public Widget, public Lettering {
public:
    void CopyFrom(const Component& original) override { CopyLettering(static_cast<const Text&>(original)); }
    void Draw(const Brush& brush) override;

private:
    void BindWidget(Binder& settings) override { BindLettering(settings); }
    int PixelsPerEm() const;
};

}  // namespace Engine
