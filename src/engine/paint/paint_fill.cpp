/*
 * Turns the totals of change counters into the fill of an image, afresh on every frame. OnFrame
 * takes the share from Ratio, shapes it in FillFor and writes it to the image that Bind has looked
 * up.
 */
#include "engine/paint/paint_fill.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/paint/change_counter.h"
#include "engine/ui/image.h"

namespace Engine {

void PaintFill::Bind(Binder& settings) {
    image = Self().Require<Image>();
    settings.OptionalLinks("counters", counters);
    settings.Value("ratioBooster", ratioBooster);
    settings.Value("inverse", inverse);
}

void PaintFill::AddCounter(ChangeCounter& counter) {
    const bool listed = std::any_of(counters.begin(), counters.end(),
                                    [&](const Ref<ChangeCounter>& known) { return known.Get() == &counter; });
    if (!listed) counters.emplace_back(counter);
}

float PaintFill::Ratio() const {
    std::size_t changed = 0;
    std::size_t counted = 0;
    // Pixels are summed before the division, so a large counter weighs more: 10 of 10 and 0 of 90
    // give 0.1, not 0.5.
    const auto add = [&](const ChangeCounter& counter) {
        changed += counter.Changed();
        counted += counter.Counted();
    };
    if (counters.empty()) {
        for (const ChangeCounter* counter : ChangeCounter::AllActive()) add(*counter);
    } else {
        for (const Ref<ChangeCounter>& counter : counters) {
            if (counter) add(*counter);
        }
    }
    return counted > 0 ? static_cast<float>(changed) / static_cast<float>(counted) : 0.f;
}

float PaintFill::FillFor(float ratio) const {
    // With a booster of 2 the inverse bar stays full up to a ratio of 0.25, where 2 * (1 - 0.5) is
    // 1, and is empty from 0.5 on.
    const float shown = inverse ? ratioBooster * (1 - ratio * ratioBooster) : ratio * ratioBooster;
    return std::clamp(shown, 0.f, 1.f);
}

void PaintFill::OnFrame() {
    image->fillAmount = FillFor(Ratio());
}

}  // namespace Engine
