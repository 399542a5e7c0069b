/*
 * Keeps two flags for each pixel, whether it counts and whether it has changed, and the totals of
 * both. A full recount sets them at creation and whenever the reference or mask is replaced; after
 * that, each stroke corrects the totals for the pixels it reports. Enabled counters also sit in
 * one shared list.
 */
#include "engine/paint/change_counter.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/paint/paintable_texture.h"

namespace Engine {
namespace {

std::vector<ChangeCounter*>& Active() {
    // Made on first use, so it exists however early a counter is enabled.
    static std::vector<ChangeCounter*> counters;
    return counters;
}

}  // namespace

const std::vector<ChangeCounter*>& ChangeCounter::AllActive() {
    return Active();
}

void ChangeCounter::Bind(Binder& settings) {
    settings.OptionalLink("paintable", paintable);
    settings.Value("tolerance", tolerance);
}

void ChangeCounter::OnCreate() {
    if (!paintable) {
        PaintableTexture* found = Self().GetInParent<PaintableTexture>();
        if (!found) throw ContentError(Self().Describe() + ": a change counter needs a paintable");
        paintable = *found;
    }
    // A reference given before creation is kept. Otherwise the copy must come before the recount,
    // which compares against it.
    if (reference.pixels.empty()) reference = paintable->ReadableCopy();
    paintable->onPainted.Subscribe(this, &ChangeCounter::OnPainted);
    Recount();
}

void ChangeCounter::OnEnable() {
    // The search keeps a counter from being listed twice.
    if (std::find(Active().begin(), Active().end(), this) == Active().end()) Active().push_back(this);
}

void ChangeCounter::OnDisable() {
    std::erase(Active(), this);
}

void ChangeCounter::OnDestroy() {
    std::erase(Active(), this);
}

void ChangeCounter::SetReference(Picture picture) {
    reference = std::move(picture);
    // Before the paintable is known there is nothing to compare, and `OnCreate` recounts anyway.
    if (paintable) Recount();
}

void ChangeCounter::SetMask(Picture picture) {
    mask = std::move(picture);
    if (paintable) Recount();
}

bool ChangeCounter::Differs(Color32 now, Color32 was) const {
    const auto apart = [](std::uint8_t a, std::uint8_t b) { return std::abs(static_cast<int>(a) - b); };
    // The channel that moved furthest decides, and alpha has no say. With a tolerance of 40, red
    // going from 200 to 160 is no change, but to 159 is one.
    return std::max({apart(now.r, was.r), apart(now.g, was.g), apart(now.b, was.b)}) > tolerance;
}

void ChangeCounter::Recount() {
    const Picture& now = paintable->Current()->Pixels();
    const Picture& decides = mask.pixels.empty() ? reference : mask;
    const std::size_t pixels = now.pixels.size();
    isCounted.assign(pixels, 0);
    isChanged.assign(pixels, 0);
    counted = changed = 0;
    // On a size mismatch the totals stay zero, so the ratio is 0 and `OnPainted` returns before it
    // indexes the reference.
    if (reference.size != now.size || decides.size != now.size) return;
    for (std::size_t i = 0; i < pixels; ++i) {
        if (decides.pixels[i].a < PaintableTexture::kCountedAlpha) continue;
        isCounted[i] = 1;
        ++counted;
        isChanged[i] = Differs(now.pixels[i], reference.pixels[i]) ? 1 : 0;
        changed += isChanged[i];
    }
}

void ChangeCounter::OnPainted(const std::vector<std::uint32_t>& pixels) {
    if (counted == 0) return;
    const Picture& now = paintable->Current()->Pixels();
    for (const std::uint32_t pixel : pixels) {
        if (!isCounted[pixel]) continue;
        const std::uint8_t differs = Differs(now.pixels[pixel], reference.pixels[pixel]) ? 1 : 0;
        // Adds the new flag before taking off the old one, so the unsigned total cannot dip below
        // zero: 5 changed, with one pixel restored, gives 5 + 0 - 1 = 4. A pixel listed twice does
        // no harm, as its flag is already up to date.
        changed = changed + differs - isChanged[pixel];
        isChanged[pixel] = differs;
    }
}

}  // namespace Engine
