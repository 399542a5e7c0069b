#include "engine/ui/opacity.h"

#include <algorithm>
#include <array>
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
/// filtering with clamped edges does. `before` and `after` are room for the runs, as long as the line.
template <class Same>
void EvenAround(int count, const Same& same, int* before, int* after, std::uint8_t* even) {
    before[0] = 1;
    for (int i = 1; i < count; ++i) before[i] = same(i - 1, i) ? before[i - 1] + 1 : 1;
    after[count - 1] = 1;
    for (int i = count - 2; i >= 0; --i) after[i] = same(i, i + 1) ? after[i + 1] + 1 : 1;
    for (int i = 0; i < count; ++i) {
        even[i] = before[i] > std::min(kReach, i) && after[i] > std::min(kReach, count - 1 - i) ? 1 : 0;
    }
}

/// Marks the texels whose neighbourhood is all their own colour with that colour's place among `colours`, from 1.
void FindFlat(const Picture& picture, std::vector<std::uint8_t>& flat, std::vector<Color32>& colours) {
    const int width = picture.size.x, height = picture.size.y;
    if (width == 0 || height == 0) return;
    const Color32* texels = picture.pixels.data();
    std::vector<std::uint8_t> alongRows(picture.pixels.size());
    std::vector<int> before(static_cast<std::size_t>(std::max(width, height)));
    std::vector<int> after(before.size());
    std::vector<std::uint8_t> even(before.size());
    for (int y = 0; y < height; ++y) {
        const Color32* row = texels + static_cast<std::ptrdiff_t>(y) * width;
        EvenAround(
            width, [row](int a, int b) { return row[a] == row[b]; }, before.data(), after.data(),
            alongRows.data() + static_cast<std::ptrdiff_t>(y) * width);
    }
    constexpr std::size_t kMostColours = 255;
    std::uint8_t lastPlace = 0;
    for (int x = 0; x < width; ++x) {
        const auto at = [&](int y) { return static_cast<std::ptrdiff_t>(y) * width + x; };
        EvenAround(
            height,
            [&](int a, int b) { return alongRows[at(a)] && alongRows[at(b)] && texels[at(a)] == texels[at(b)]; },
            before.data(), after.data(), even.data());
        for (int y = 0; y < height; ++y) {
            if (!even[y] || !alongRows[at(y)]) continue;
            const Color32 colour = texels[at(y)];
            // Neighbours are mostly of one colour, so the last one found is tried first.
            if (lastPlace == 0 || colours[lastPlace - 1] != colour) {
                auto place = static_cast<std::size_t>(std::ranges::find(colours, colour) - colours.begin());
                if (place == colours.size()) {
                    if (place == kMostColours) continue;
                    colours.push_back(colour);
                }
                lastPlace = static_cast<std::uint8_t>(place + 1);
            }
            flat[at(y)] = lastPlace;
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
