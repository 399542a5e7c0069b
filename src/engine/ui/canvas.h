#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// The root of an interface, as large as the screen. One inside another only changes the order of its part.
class Canvas : public Widget {
public:
    ~Canvas() override;

    /// The shown ones, from back to front.
    static std::vector<Canvas*> Shown();
    /// Lays every interface out again if the screen has changed its shape.
    static void FollowScreen();

    int order = 0;  ///< Higher is in front; of equals, the newer.

private:
    void BindWidget(Binder& settings) override;
};

}  // namespace Engine
