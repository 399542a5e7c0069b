#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {

class ChangeCounter;
class Image;

/// Shows the changed share of its counters on its image's fill. The template key is "paintFill", with `counters`
/// (none means every active one), `ratioBooster` (a booster above 1 fills the bar before every pixel has changed)
/// and `inverse` (the bar empties as the pixels change).
class PaintFill : public Component {
public:
    /// The changed share of all the counters together.
    float Ratio() const;
    /// What the bar shows for that share.
    float FillFor(float ratio) const;
    void AddCounter(ChangeCounter& counter);

    void Bind(Binder& settings) override;
    void OnFrame() override;

    float ratioBooster = 1;
    bool inverse = false;

private:
    Ref<Image> image;
    std::vector<Ref<ChangeCounter>> counters;
};

}  // namespace Engine
