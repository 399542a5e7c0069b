#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace project::climber {

/// The race screen: its progress bar, its ways out, and the panels that end it.
class UIController : public Component {
public:
    static inline Ref<UIController> Instance;

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnStoreCloseCallback();
    /// The distance to the finish at the start.
    void SetMaxValue(float value);
    /// The distance that is left.
    void UpdateLevelBar(float value) { levelBar->SetValue(trackLength - value); }

    void OpenWinPanel() { OpenEndPanel(*winPanel); }
    void OpenLoosePanel() { OpenEndPanel(*loosePanel); }
    void OpenGameOverPanel() { OpenEndPanel(*gameOverPanel); }

    void RestartCallback();
    void HomeCallBack(bool isAdEnabled);

private:
    void ShowControls(bool shown);
    void OpenEndPanel(Object& panel);

    Ref<Object> winPanel;
    Ref<Object> loosePanel;
    Ref<Object> gameOverPanel;
    Ref<Object> drawArea;
    Ref<Object> drawHint;
    Ref<Object> raceCamera;
    Ref<Slider> levelBar;
    Ref<Text> levelText;
    Ref<Button> homeButton;
    Ref<Button> restartButton;
    float trackLength = 1;
};

}  // namespace project::climber
