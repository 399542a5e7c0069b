#pragma once

#include "engine/prelude.h"

/// The strip of five levels that the current one belongs to: those done, the current one, and gifts to come.
class LevelManagerUI : public Component {
public:
    void Bind(Binder& settings) override { settings.Links("LevelBtn", LevelBtn); }
    void OnEnable() override;

private:
    /// Puts a reward's picture on the button of that level.
    void VuiFor(int level, const std::string& name);

    std::vector<Ref<Object>> LevelBtn;
};
