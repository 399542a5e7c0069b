#include "engine/ui/kept_picture.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/screen.h"
#include "engine/ui/rect.h"

namespace Engine {
namespace {

/// Of the screen's pixels, the most that a picture holds. A shop's list is a screen or less; a longer one, such as the
/// season's, would hold as much memory again as the interface, and is drawn afresh.
constexpr float kMostScreens = 1.5f;

/// Whether the two draw the very same pixels.
bool SameDrawing(const Overlay& a, const Overlay& b) {
    const auto sameBatch = [](const Overlay::Batch& x, const Overlay::Batch& y) {
        return x.texture == y.texture && x.clip == y.clip && x.firstIndex == y.firstIndex &&
               x.indexCount == y.indexCount;
    };
    const auto sameBytes = [](const auto& x, const auto& y) {
        return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0;
    };
    return sameBytes(a.Vertices(), b.Vertices()) && a.Indices() == b.Indices() &&
           std::ranges::equal(a.Batches(), b.Batches(), sameBatch) && a.Covers() == b.Covers() && a.Layers().empty() &&
           b.Layers().empty();
}

bool FitsPicture(Vec2 pixels) {
    const IVec2 screen = Screen::Viewport().size;
    return pixels.x > 0 && pixels.y > 0 &&
           pixels.x * pixels.y <= kMostScreens * static_cast<float>(screen.x) * static_cast<float>(screen.y);
}

float PixelsPerUnit() {
    return static_cast<float>(Screen::Viewport().size.x) / Screen::Size().x;
}

}  // namespace

void KeptPicture::Draw(const Brush& brush, Area area, const std::function<void(const Brush&)>& draw) {
    // Too large a list is drawn as it always was, only where it shows.
    if (!FitsPicture(TransformArea(brush.matrix, area).size * PixelsPerUnit())) {
        last.Clear();
        picture.reset();
        return draw(brush);
    }
    // Without its place, what the content draws stays the same while it scrolls.
    const Vec2 at(brush.matrix[3]);
    Brush inner = brush;
    inner.overlay = &drawn;
    inner.matrix[3] = Vec4(0, 0, 0, 1);
    inner.clip.reset();
    inner.cullsOffScreen = false;
    drawn.Clear();
    draw(inner);
    const bool same = SameDrawing(drawn, last);
    std::swap(drawn, last);
    if (same && ShowPicture(brush, at)) return;
    brush.overlay->SetClip(brush.clip);
    brush.overlay->Append(last, at);
}

bool KeptPicture::ShowPicture(const Brush& brush, Vec2 at) {
    if (last.Vertices().empty()) return true;
    // Its corners on whole pixels, so that each pixel of the picture falls on one of the screen.
    const float perUnit = PixelsPerUnit();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const OverlayVertex& vertex : last.Vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    low = glm::floor(low * perUnit) / perUnit;
    const IVec2 pixels(glm::ceil((high - low) * perUnit));
    if (!FitsPicture(Vec2(pixels))) return false;
    if (!picture || picture->Size() != pixels) {
        picture = std::make_shared<RenderTexture>(pixels);
        picture->sampling = {.smooth = false};
    }
    const Vec2 size = Vec2(pixels) / perUnit;
    shown.Clear();
    shown.Append(last, -low);
    brush.overlay->AddLayer({&shown, picture, size});

    Brush plain = brush;
    plain.matrix = Mat4(1);
    plain.tint = kWhite;
    plain.grey = false;
    const Vec2 corner = glm::round((at + low) * perUnit) / perUnit;
    plain.Quad(picture, {corner, size}, {Vec2(0), Vec2(1)}, kWhite, kWhite);
    brush.overlay->SetClip(brush.clip);
    brush.overlay->AppendCovers(last, at);
    return true;
}

}  // namespace Engine
