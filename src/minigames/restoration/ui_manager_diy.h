#pragma once

#include "engine/prelude.h"

namespace Engine {
class Button;
}

namespace DIYCar {

class GameManagerDIY;

/// The restoration screen: home, the Done button that ends a phase a little early, and the win panel.
class UiManagerDIY : public Component {
public:
    static inline Ref<UiManagerDIY> Instance;

    void Bind(Binder& settings) override;
    void OnCreate() override {
        if (!Instance) Instance = *this;
    }
    void OnFirstFrame() override;

    /// To the hub, with an interstitial on the way and no reward.
    static void HomeCallBack();
    void DoneCallBack();
    void OpenWinPanel() const { winPanel->Show(); }

    Ref<Object> winPanel;
    Ref<Button> homeButton, DoneButton;
    Ref<GameManagerDIY> GMDIY;
    int Type = 0;  ///< The phase that Done ends: 0 foam, 1 wash, 2 dent, 3 paint.
};

}  // namespace DIYCar
