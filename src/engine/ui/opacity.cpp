#include "engine/ui/opacity.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/jobs/job.h"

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
    explicit TextureOpacity(std::uint64_t asked) : asked(asked) {}
    /// Learns it all from the pixels, on a job thread while the picture is read ahead.
    void Learn(const Picture& picture);

    bool Safe(int x, int y) const { return (safe[SafeWord(x, y)] >> (x % 64) & 1) != 0; }
    std::size_t SafeWord(int x, int y) const { return static_cast<std::size_t>(y) * safeWordsARow + x / 64; }
    /// The largest box within `box` that peeling unsafe edges away leaves, which may be empty.
    TexelBox Peel(TexelBox box) const;
    /// The colour of every texel of `box`, if each lies far enough from any other colour.
    std::optional<Color32> FlatColour(TexelBox box) const;

    std::uint64_t asked;  ///< The frame of the interface that first asked, in which it is not yet known.
    bool known = false;   ///< Whether the picture had pixels in main memory to learn from.
    IVec2 size;
    /// A bit for each texel, a row starting a word: a picture kept for the interface holds an eighth of a byte a texel
    /// for it rather than a byte.
    int safeWordsARow = 0;
    std::vector<std::uint64_t> safe;
    /// For each texel, 1 more than the place in `flatColours` of the colour around it, or 0 where it is not flat: two
    /// texels to a byte where there are fewer than 16 colours, as in most pictures.
    std::uint8_t Flat(int x, int y) const {
        const std::size_t i = static_cast<std::size_t>(y) * size.x + x;
        return flatInNibbles ? flat[i / 2] >> (i % 2 * 4) & 0xf : flat[i];
    }
    bool flatInNibbles = false;
    std::vector<std::uint8_t> flat;
    std::vector<Color32> flatColours;
    std::map<TexelBox, TexelBox> peeled;
    std::map<TexelBox, std::optional<Color32>> flats;
};

namespace {

/// Runs of equal neighbours no longer than this are all that matter: a texel is even once `kReach` on each side match.
constexpr int kLongestRun = kReach + 1;
/// A picture is analysed as a scene's first frame is drawn, before the rasteriser's threads have work: a large one is
/// shared out among the job threads, by rows and then by strips of columns, each of which reads rows in order.
constexpr int kSharedFrom = 256 * 256;
constexpr int kRowsABatch = 16;
constexpr int kStripWidth = 64;

/// Calls `work` for each row, on the job threads where the picture is large.
void EachRow(IVec2 size, const std::function<void(int)>& work) {
    if (size.x * size.y < kSharedFrom) {
        for (int y = 0; y < size.y; ++y) work(y);
        return;
    }
    Job(size.y, kRowsABatch, work).Complete();
}

/// Calls `work` for each strip of columns, from and to, on the job threads where the picture is large.
void EachStrip(IVec2 size, const std::function<void(int, int)>& work) {
    if (size.x * size.y < kSharedFrom) return work(0, size.x);
    const int strips = (size.x + kStripWidth - 1) / kStripWidth;
    Job(strips, 1, [&](int strip) {
        work(strip * kStripWidth, std::min(size.x, (strip + 1) * kStripWidth));
    }).Complete();
}

/// Along one line of `count` values, whether each is equal to all within `kReach` of it, the ends reading on as
/// filtering with clamped edges does. `before` and `after` are room for the runs, as long as the line.
template <class Same>
void EvenAround(int count, const Same& same, std::uint8_t* before, std::uint8_t* after, std::uint8_t* even) {
    before[0] = 1;
    for (int i = 1; i < count; ++i) {
        before[i] = same(i - 1, i) ? static_cast<std::uint8_t>(std::min(before[i - 1] + 1, kLongestRun)) : 1;
    }
    after[count - 1] = 1;
    for (int i = count - 2; i >= 0; --i) {
        after[i] = same(i, i + 1) ? static_cast<std::uint8_t>(std::min(after[i + 1] + 1, kLongestRun)) : 1;
    }
    for (int i = 0; i < count; ++i) {
        even[i] = before[i] > std::min(kReach, i) && after[i] > std::min(kReach, count - 1 - i) ? 1 : 0;
    }
}

/// Marks the texels whose neighbourhood is all their own colour with that colour's place among `colours`, from 1.
void FindFlat(const Picture& picture, std::vector<std::uint8_t>& flat, std::vector<Color32>& colours) {
    const int width = picture.size.x, height = picture.size.y;
    if (width == 0 || height == 0) return;
    const Color32* texels = picture.pixels.data();
    const auto at = [width](int x, int y) { return static_cast<std::ptrdiff_t>(y) * width + x; };
    std::vector<std::uint8_t> alongRows(picture.pixels.size());
    EachRow(picture.size, [&](int y) {
        std::vector<std::uint8_t> before(static_cast<std::size_t>(width)), after(before.size());
        const Color32* row = texels + at(0, y);
        EvenAround(
            width, [row](int a, int b) { return row[a] == row[b]; }, before.data(), after.data(),
            alongRows.data() + at(0, y));
    });
    // Down each column as well, the runs of texels that lie in even rows and match the one below them: counted from
    // above, kept for each texel, and then from below, kept for each column as the rows go by.
    const auto same = [&](int x, int y) {
        return alongRows[at(x, y)] && alongRows[at(x, y + 1)] && texels[at(x, y)] == texels[at(x, y + 1)];
    };
    // Each texel's count from above is read once, where the count from below reaches it, which then leaves there
    // whether the texel is even: one array for both keeps pictures read side by side a byte a texel smaller.
    std::vector<std::uint8_t> fromAbove(picture.pixels.size());
    std::vector<std::uint8_t>& even = fromAbove;
    EachStrip(picture.size, [&](int left, int right) {
        for (int x = left; x < right; ++x) fromAbove[at(x, 0)] = 1;
        for (int y = 1; y < height; ++y) {
            for (int x = left; x < right; ++x) {
                fromAbove[at(x, y)] =
                    same(x, y - 1) ? static_cast<std::uint8_t>(std::min(fromAbove[at(x, y - 1)] + 1, kLongestRun)) : 1;
            }
        }
        std::vector<std::uint8_t> fromBelow(static_cast<std::size_t>(right - left), 1);
        for (int y = height - 1; y >= 0; --y) {
            for (int x = left; x < right; ++x) {
                std::uint8_t& below = fromBelow[static_cast<std::size_t>(x - left)];
                if (y < height - 1)
                    below = same(x, y) ? static_cast<std::uint8_t>(std::min(below + 1, kLongestRun)) : 1;
                even[at(x, y)] =
                    fromAbove[at(x, y)] > std::min(kReach, y) && below > std::min(kReach, height - 1 - y) ? 1 : 0;
            }
        }
    });
    constexpr std::size_t kMostColours = 255;
    std::uint8_t lastPlace = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        if (!even[i] || !alongRows[i]) continue;
        const Color32 colour = texels[i];
        // Neighbours are mostly of one colour, so the last one found is tried first.
        if (lastPlace == 0 || colours[lastPlace - 1] != colour) {
            auto place = static_cast<std::size_t>(std::ranges::find(colours, colour) - colours.begin());
            if (place == colours.size()) {
                if (place == kMostColours) continue;
                colours.push_back(colour);
            }
            lastPlace = static_cast<std::uint8_t>(place + 1);
        }
        flat[i] = lastPlace;
    }
}

}  // namespace

void TextureOpacity::Learn(const Picture& picture) {
    static_assert(kStripWidth % 64 == 0, "each strip of columns writes whole words of `safe`");
    if (picture.pixels.empty()) return;
    known = true;
    size = picture.size;
    safeWordsARow = (size.x + 63) / 64;
    safe.assign(static_cast<std::size_t>(safeWordsARow) * size.y, 0);
    flat.assign(picture.pixels.size(), 0);
    FindFlat(picture, flat, flatColours);
    if (flatColours.size() < 16) {
        std::vector<std::uint8_t> packed((flat.size() + 1) / 2);
        for (std::size_t i = 0; i < flat.size(); ++i)
            packed[i / 2] |= static_cast<std::uint8_t>(flat[i] << (i % 2 * 4));
        flat = std::move(packed);
        flatInNibbles = true;
    }
    // Texels with no texel that is not opaque within reach along their row, counted in a window that slides along it;
    // then those with no texel outside that set within reach across the rows, counted down each column in the same way.
    const auto index = [this](int x, int y) { return static_cast<std::size_t>(y) * size.x + x; };
    std::vector<std::uint8_t> rowClear(picture.pixels.size());
    EachRow(size, [&](int y) {
        const auto clear = [&](int x) { return picture.pixels[index(x, y)].a == 255 ? 0 : 1; };
        int unclear = 0;
        for (int x = 0; x <= std::min(kReach, size.x - 1); ++x) unclear += clear(x);
        for (int x = 0; x < size.x; ++x) {
            rowClear[index(x, y)] = unclear == 0 ? 1 : 0;
            if (x + kReach + 1 < size.x) unclear += clear(x + kReach + 1);
            if (x - kReach >= 0) unclear -= clear(x - kReach);
        }
    });
    EachStrip(size, [&](int left, int right) {
        const auto unclear = [&](int x, int y) { return 1 - rowClear[index(x, y)]; };
        std::vector<int> count(static_cast<std::size_t>(right - left), 0);
        for (int y = 0; y <= std::min(kReach, size.y - 1); ++y) {
            for (int x = left; x < right; ++x) count[static_cast<std::size_t>(x - left)] += unclear(x, y);
        }
        for (int y = 0; y < size.y; ++y) {
            for (int x = left; x < right; ++x) {
                int& within = count[static_cast<std::size_t>(x - left)];
                if (within == 0) safe[SafeWord(x, y)] |= std::uint64_t{1} << (x % 64);
                if (y + kReach + 1 < size.y) within += unclear(x, y + kReach + 1);
                if (y - kReach >= 0) within -= unclear(x, y - kReach);
            }
        }
    });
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
    const std::uint8_t first = Flat(left, bottom);
    if (first == 0) return std::nullopt;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            if (Flat(x, y) != first) return std::nullopt;
        }
    }
    return flatColours[first - 1];
}

namespace {

/// The frame of the interface being built.
std::uint64_t frame = 0;

/// The picture's analysis, if filtering at `texelsPerPixel` reads no further around a texel than it allows.
TextureOpacity* AnalysisOf(Texture& texture, float texelsPerPixel) {
    if (texture.sampling.repeat) return nullptr;
    if (texture.sampling.mipmaps && !(texelsPerPixel <= kMostTexelsPerPixel)) return nullptr;
    // Learnt once, as the picture is read ahead of its first drawing, which may leave it on the graphics card alone.
    // Until the next frame it is unknown, and the picture is drawn as it is: the same pixels, only slower to draw.
    // Every picture that a new panel shows is so read side by side with the others, and then sent to the card.
    if (!texture.opacity) {
        auto analysis = std::make_shared<TextureOpacity>(frame);
        texture.opacity = analysis;
        texture.ReadAhead([analysis](const Picture& picture) { analysis->Learn(picture); });
        return nullptr;
    }
    if (texture.opacity->asked == frame) return nullptr;
    texture.AwaitReading();
    return texture.opacity->known ? texture.opacity.get() : nullptr;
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

void BeginInterfaceFrame() {
    ++frame;
}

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
