#pragma once

#include "engine/ui/button.h"

namespace Engine {

/// A button that is on or off, and shows its children "on" and "off" to match.
class Toggle : public Button {
public:
    void CopyFrom(const Component& original) override;
    void OnCreate() override { ShowState(); }

    bool IsOn() const { return on; }
    /// Raises `onChanged` if that is a change.
    void SetOn(bool value);

    Event<bool> onChanged;

private:
    void BindWidget(Binder& settings) override;
    void Click() override;
    void ShowState() const;

    bool on = false;
};

}  // namespace Engine
