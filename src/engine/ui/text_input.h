#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace Engine {

/// One line to type into, shown by the `Text` of its child "label". A click starts the typing; return, escape or a
/// press elsewhere ends it.
class TextInput : public Control {
public:
    void CopyFrom(const Component& original) override;
    void OnCreate() override { ShowText(); }
    void OnFrame() override;
    void OnDisable() override { typing = false; }
    void OnRelease(bool clicked) override { typing = clicked; }

    const std::string& GetText() const { return text; }
    /// Raises `onChanged` if that is a change.
    void SetText(std::string words);

    Event<const std::string&> onChanged;
    Event<const std::string&> onSubmit;

private:
    void BindWidget(Binder& settings) override;
    void Type();
    void ShowText() const;

    std::string text;
    std::string placeholder;
    bool typing = false;
};

}  // namespace Engine
