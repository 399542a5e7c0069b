#include "engine/ui/kept_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/screen.h"
#include "engine/ui/rect.h"

namespace Engine {
namespace {

/// Of the screen's pixels, the most that a picture holds. A shop's list is a screen or less; a longer one, such as the
/// season's, would hold as much memory again as the interface, and is drawn afresh.
constexpr float kMostScreens = 1.5f;

/// A posed picture pays where what it shows draws each of its pixels this many times over, and it covers this share
/// of the screen: drawing it makes the frame wait for the rasteriser to finish it. So drawn, a veil of one rectangle
/// over the screen and two titles of a twentieth of it each had made the car race's closing frames up to 2 ms slower.
constexpr float kLeastLayers = 2;
constexpr float kLeastScreenShare = 0.125f;

/// The area of the triangles that the overlay draws, in its units, over one another where they are.
float DrawnArea(const Overlay& overlay) {
    const std::vector<OverlayVertex>& vertices = overlay.Vertices();
    const std::vector<std::uint32_t>& indices = overlay.Indices();
    float area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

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

float ScreenPixels() {
    const IVec2 screen = Screen::Viewport().size;
    return static_cast<float>(screen.x) * static_cast<float>(screen.y);
}

bool FitsPicture(Vec2 pixels) {
    return pixels.x > 0 && pixels.y > 0 && pixels.x * pixels.y <= kMostScreens * ScreenPixels();
}

float PixelsPerUnit() {
    return static_cast<float>(Screen::Viewport().size.x) / Screen::Size().x;
}

/// Where a picture of what the overlay draws lies: its lower corner on a whole pixel, and its size in pixels.
struct PictureFrame {
    Vec2 low;
    IVec2 pixels;
};

PictureFrame FrameOf(const Overlay& overlay) {
    const float perUnit = PixelsPerUnit();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const OverlayVertex& vertex : overlay.Vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    low = glm::floor(low * perUnit) / perUnit;
    return {low, IVec2(glm::ceil((high - low) * perUnit))};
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

bool KeptPicture::DrawPosed(const Brush& brush, const Mat4& pose, float largest, float alpha,
                            const std::function<void(const Brush&)>& draw) {
    if (posedDirectly) return false;
    Brush inner = brush;
    // As large as the pose ever shows it, so that it is only ever shrunk, which keeps it sharp.
    inner.matrix = Compose(Vec3(0), AngleAxis(0, kForward), Vec3(largest)) * brush.matrix;
    inner.overlay = &drawn;
    inner.clip.reset();
    inner.cullsOffScreen = false;
    inner.intoPicture = true;
    drawn.Clear();
    draw(inner);
    const bool same = SameDrawing(drawn, last);
    std::swap(drawn, last);
    if (framesPosed++ == 0) return false;
    changesRunning = same ? 0 : changesRunning + 1;
    if (changesRunning > 1) {
        posedDirectly = true;
        return false;
    }
    if (last.Vertices().empty()) return true;
    const float perUnit = PixelsPerUnit();
    const auto [low, pixels] = FrameOf(last);
    const float area = static_cast<float>(pixels.x) * static_cast<float>(pixels.y);
    const float layers = DrawnArea(last) * perUnit * perUnit / area;
    if (!FitsPicture(Vec2(pixels)) || layers < kLeastLayers || area < kLeastScreenShare * ScreenPixels()) {
        posedDirectly = true;
        return false;
    }
    if (!picture || picture->Size() != pixels) {
        picture = std::make_shared<RenderTexture>(pixels);
        // Shown smaller or larger than it was drawn.
        picture->sampling = {.smooth = true};
    }
    if (!same || shown.Vertices().empty()) {
        shown.Clear();
        shown.Append(last, -low);
    }
    const Vec2 size = Vec2(pixels) / perUnit;
    brush.overlay->AddLayer({&shown, picture, size});

    Brush plain = brush;
    plain.matrix = pose;
    plain.tint = Color{1, 1, 1, alpha};
    plain.grey = false;
    brush.overlay->SetClip(brush.clip);
    plain.Quad(picture, {low / largest, size / largest}, {Vec2(0), Vec2(1)}, kWhite, kWhite);
    // The picture's own pixels are blended between where they fall, so each cover loses a pixel all round.
    const float rim = 1 / perUnit;
    for (const Area& cover : last.Covers()) {
        const Area standing{cover.origin / largest + rim, cover.size / largest - 2 * rim};
        if (standing.size.x > 0 && standing.size.y > 0) {
            plain.Cover(nullptr, standing, {Vec2(0), Vec2(1)}, kWhite, kWhite);
        }
    }
    return true;
}

void KeptPicture::Release() {
    picture.reset();
    drawn.Clear();
    last.Clear();
    shown.Clear();
    framesPosed = 0;
    changesRunning = 0;
    posedDirectly = false;
}

bool KeptPicture::ShowPicture(const Brush& brush, Vec2 at) {
    if (last.Vertices().empty()) return true;
    // Its corners on whole pixels, so that each pixel of the picture falls on one of the screen.
    const float perUnit = PixelsPerUnit();
    const auto [low, pixels] = FrameOf(last);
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
