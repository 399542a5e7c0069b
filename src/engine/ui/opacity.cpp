#include "engine/ui/opacity.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace Engine {

namespace {

/// How far around a texel filtering may read: a blend of the four nearest, from mipmaps down to the third level.
constexpr int kReach = 8;
/// Shrunk further than this, the mipmaps that the interface leans to would come from below the third level.
constexpr float kMostTexelsPerPixel = 6;

using TexelBox = std::array<int, 4>;  // Left, bottom, right, top: the last two are past the end.

}  // namespace

/// Which texels lie `kReach` or more from any that is not fully opaque, which are that far from any of another colour,
/// and the answers already given.
struct TextureOpacity {
    explicit TextureOpacity(const Picture& picture);

    bool Safe(int x, int y) const { return safe[static_cast<std::size_t>(y) * size.x + x] != 0; }
    /// The largest box within `box` that peeling unsafe edges away leaves, which may be empty.
    TexelBox Peel(TexelBox box) const;
    /// The colour of every texel of `box`, if each lies far enough from any other colour.
    std::optional<Color32> FlatColour(TexelBox box) const;

    IVec2 size;
    std::vector<std::uint8_t> safe;
    /// For each texel, 1 more than the place in `flatColours` of the colour around it, or 0 where it is not flat.
    std::vector<std::uint8_t> flat;
    std::vector<Color32> flatColours;
    std::map<TexelBox, TexelBox> peeled;
    std::map<TexelBox, std::optional<Color32>> flats;
};

namespace {

/// Along one line of `count` values, whether each is equal to all within `kReach` of it, the ends reading on as
/// filtering with clamped edges does.
std::vector<std::uint8_t> EvenAround(int count, const std::function<bool(int, int)>& same) {
    std::vector<int> before(static_cast<std::size_t>(count), 1), after(static_cast<std::size_t>(count), 1);
    for (int i = 1; i < count; ++i) before[i] = same(i - 1, i) ? before[i - 1] + 1 : 1;
    for (int i = count - 2; i >= 0; --i) after[i] = same(i, i + 1) ? after[i + 1] + 1 : 1;
    std::vector<std::uint8_t> even(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        even[i] = before[i] > std::min(kReach, i) && after[i] > std::min(kReach, count - 1 - i) ? 1 : 0;
    }
    return even;
}

/// Marks the texels whose neighbourhood is all their own colour with that colour's place among `colours`.
void FindFlat(const Picture& picture, std::vector<std::uint8_t>& flat, std::vector<Color32>& colours) {
    const IVec2 size = picture.size;
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * size.x + x; };
    std::vector<std::uint8_t> alongRows(picture.pixels.size());
    for (int y = 0; y < size.y; ++y) {
        const std::vector<std::uint8_t> even =
            EvenAround(size.x, [&](int a, int b) { return picture.At(a, y) == picture.At(b, y); });
        std::copy(even.begin(), even.end(), alongRows.begin() + static_cast<std::ptrdiff_t>(index(0, y)));
    }
    constexpr std::size_t kMostColours = 255;
    for (int x = 0; x < size.x; ++x) {
        const std::vector<std::uint8_t> even = EvenAround(size.y, [&](int a, int b) {
            return alongRows[index(x, a)] && alongRows[index(x, b)] && picture.At(x, a) == picture.At(x, b);
        });
        for (int y = 0; y < size.y; ++y) {
            if (!even[y] || !alongRows[index(x, y)]) continue;
            const Color32 colour = picture.At(x, y);
            auto known = std::ranges::find(colours, colour);
            if (known == colours.end()) {
                if (colours.size() == kMostColours) continue;
                known = colours.insert(colours.end(), colour);
            }
            flat[index(x, y)] = static_cast<std::uint8_t>(known - colours.begin() + 1);
        }
    }
}

}  // namespace

TextureOpacity::TextureOpacity(const Picture& picture)
    : size(picture.size), safe(picture.pixels.size()), flat(picture.pixels.size()) {
    FindFlat(picture, flat, flatColours);
    // Counts of texels that are not opaque, along each row and then across the rows, give the reach in two passes.
    const auto within = [](const std::vector<int>& counts, int from, int to) {
        return counts[static_cast<std::size_t>(to)] - counts[static_cast<std::size_t>(from)];
    };
    std::vector<std::uint8_t> rowClear(picture.pixels.size());
    std::vector<int> counts;
    for (int y = 0; y < size.y; ++y) {
        counts.assign(1, 0);
        for (int x = 0; x < size.x; ++x) counts.push_back(counts.back() + (picture.At(x, y).a < 255 ? 1 : 0));
        for (int x = 0; x < size.x; ++x) {
            const bool clear = within(counts, std::max(0, x - kReach), std::min(size.x, x + kReach + 1)) == 0;
            rowClear[static_cast<std::size_t>(y) * size.x + x] = clear ? 1 : 0;
        }
    }
    for (int x = 0; x < size.x; ++x) {
        counts.assign(1, 0);
        for (int y = 0; y < size.y; ++y)
            counts.push_back(counts.back() + 1 - rowClear[static_cast<std::size_t>(y) * size.x + x]);
        for (int y = 0; y < size.y; ++y) {
            const bool clear = within(counts, std::max(0, y - kReach), std::min(size.y, y + kReach + 1)) == 0;
            safe[static_cast<std::size_t>(y) * size.x + x] = clear ? 1 : 0;
        }
    }
}

TexelBox TextureOpacity::Peel(TexelBox box) const {
    auto& [left, bottom, right, top] = box;
    // The share of a side's texels that are unsafe: the worst side goes first, so that a thin unsafe rim along one side
    // takes nothing of the others.
    const auto column = [&](int x) {
        int unsafe = 0;
        for (int y = bottom; y < top; ++y) unsafe += Safe(x, y) ? 0 : 1;
        return static_cast<float>(unsafe) / static_cast<float>(top - bottom);
    };
    const auto row = [&](int y) {
        int unsafe = 0;
        for (int x = left; x < right; ++x) unsafe += Safe(x, y) ? 0 : 1;
        return static_cast<float>(unsafe) / static_cast<float>(right - left);
    };
    while (left < right && bottom < top) {
        const std::array sides{column(left), row(bottom), column(right - 1), row(top - 1)};
        const auto worst = std::max_element(sides.begin(), sides.end());
        if (*worst == 0) return box;
        const std::array peel{&left, &bottom, &right, &top};
        *peel[static_cast<std::size_t>(worst - sides.begin())] += worst - sides.begin() < 2 ? 1 : -1;
    }
    return {0, 0, 0, 0};
}

std::optional<Color32> TextureOpacity::FlatColour(TexelBox box) const {
    const auto [left, bottom, right, top] = box;
    if (left >= right || bottom >= top) return std::nullopt;
    const std::uint8_t first = flat[static_cast<std::size_t>(bottom) * size.x + left];
    if (first == 0) return std::nullopt;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            if (flat[static_cast<std::size_t>(y) * size.x + x] != first) return std::nullopt;
        }
    }
    return flatColours[first - 1];
}

namespace {

/// The picture's analysis, if filtering at `texelsPerPixel` reads no further around a texel than it allows.
TextureOpacity* AnalysisOf(Texture& texture, float texelsPerPixel) {
    if (texture.sampling.repeat) return nullptr;
    if (texture.sampling.mipmaps && !(texelsPerPixel <= kMostTexelsPerPixel)) return nullptr;
    // Learnt once, before the picture first reaches the graphics card, which may leave it there alone.
    if (!texture.opacity) {
        const Picture& picture = texture.Pixels();
        if (picture.pixels.empty()) return nullptr;
        texture.opacity = std::make_shared<TextureOpacity>(picture);
    }
    return texture.opacity.get();
}

/// The texels that filtering reads for `uv`, before its reach.
TexelBox Touched(const Texture& texture, Area uv, Vec2& low, Vec2& high) {
    const Vec2 texels(texture.Size());
    low = glm::clamp(glm::min(uv.origin, uv.End()), 0.0f, 1.0f) * texels;
    high = glm::clamp(glm::max(uv.origin, uv.End()), 0.0f, 1.0f) * texels;
    return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
            static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))};
}

}  // namespace

std::optional<Color32> FlatColour(Texture& texture, Area uv, float texelsPerPixel) {
    TextureOpacity* analysis = AnalysisOf(texture, texelsPerPixel);
    if (!analysis) return std::nullopt;
    Vec2 low, high;
    const TexelBox touched = Touched(texture, uv, low, high);
    // A bar that fills asks for a new box every frame: the answers are kept only for as many as a screen has.
    constexpr std::size_t kMostKept = 512;
    if (analysis->flats.size() >= kMostKept) analysis->flats.clear();
    auto [found, isNew] = analysis->flats.try_emplace(touched);
    if (isNew) found->second = analysis->FlatColour(touched);
    return found->second;
}

std::optional<Area> OpaquePart(Texture& texture, Area uv, float texelsPerPixel) {
    TextureOpacity* analysis = AnalysisOf(texture, texelsPerPixel);
    if (!analysis) return std::nullopt;
    TextureOpacity& opacity = *analysis;
    const Vec2 texels(texture.Size());
    Vec2 low, high;
    const TexelBox touched = Touched(texture, uv, low, high);
    auto [found, isNew] = opacity.peeled.try_emplace(touched);
    if (isNew) found->second = opacity.Peel(touched);
    const auto [left, bottom, right, top] = found->second;
    if (left >= right || bottom >= top) return std::nullopt;

    const Vec2 from = glm::max(low, Vec2(left, bottom)) / texels;
    const Vec2 to = glm::min(high, Vec2(right, top)) / texels;
    return Area{from, to - from};
}

}  // namespace Engine
