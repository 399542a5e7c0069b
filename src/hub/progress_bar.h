#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

/// Shows how much of the track lies behind the player's racer.
class ProgressBar : public Component {
public:
    /// A little is filled from the start.
    void UpdateProgressFill(float value) { m_ProgressBar->fillAmount = Clamp01(value + 0.1f); }

    void Bind(Binder& settings) override { settings.Link("m_ProgressBar", m_ProgressBar); }
    void OnFrame() override;

private:
    Ref<Image> m_ProgressBar;
    Ref<Object> finish;
};
