#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace Vorlan {

/// A slider with a title and a read-out.
class MySlider : public Component {
public:
    /// Rounded to two decimals.
    float Value() const;
    std::string Title() const;
    void SetTitle(const std::string& title) const;

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    void ShowValue() const;

    Ref<Text> txtTitle;
    Ref<Text> txtSliderValue;
    Ref<Slider> slider;
};

}  // namespace Vorlan
