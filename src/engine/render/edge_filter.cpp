#include "engine/render/edge_filter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

#include "engine/jobs/job.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {
namespace {

/// Two pixels lie on either side of an edge where the sum of the squares of their channels' differences, in bytes,
/// is above this: 0.008 of a channel's whole range squared.
constexpr int kContrast = 520;

/// An interface drawn over the scene before the filter leaves in each pixel's alpha the share of the scene that still
/// shows. Where little does, the pixel is the interface's, whose pictures and letters are smooth already.
constexpr std::uint8_t kMostlyInterface = 16;

/// Rows that one job thread filters one after another, which lets it reuse what it found of the row before.
constexpr int kRowsABand = 8;

/// How far the walk along a stair has gone at each of its steps: a pixel at a time near the middle, further apart
/// beyond, where a stair's exact end matters less.
constexpr auto kSteps = [] {
    std::array<int, 9> steps{};
    for (int reach = 1, i = 0; reach < kLongestStair; reach += std::max(1, reach * 2 / 5)) steps.at(i++) = reach;
    return steps;
}();
static_assert(kSteps.back() > 0, "the table holds every step");

/// A pixel's four channels in 16 bits, the rest nought: each sum or difference of a few pixels that the filter weighs
/// lies within 1,020 either way. Products of channels, in 32 bits, are made in pairs by one instruction.
using Channels = std::int16_t __attribute__((vector_size(16)));
/// Products of channels, added up in any order: only their sum counts.
using Products = std::int32_t __attribute__((vector_size(16)));

Channels Widen(Color32 pixel) {
#if defined(__SSE2__)
    std::int32_t bytes = 0;
    std::memcpy(&bytes, &pixel, sizeof pixel);
    return std::bit_cast<Channels>(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), _mm_setzero_si128()));
#else
    return Channels{pixel.r, pixel.g, pixel.b, pixel.a};
#endif
}

Products Times(Channels a, Channels b) {
#if defined(__SSE2__)
    return std::bit_cast<Products>(_mm_madd_epi16(std::bit_cast<__m128i>(a), std::bit_cast<__m128i>(b)));
#else
    Products products{};
    for (int c = 0; c < 4; ++c) products[c] = a[c] * b[c];
    return products;
#endif
}

int Sum(Products products) {
#if defined(__SSE2__)
    // Pairs of the four channels are in the first two.
    return products[0] + products[1];
#else
    return products[0] + products[1] + products[2] + products[3];
#endif
}

int Dot(Channels a, Channels b) {
    return Sum(Times(a, b));
}

int Size(Channels difference) {
    return Dot(difference, difference);
}

bool Differ(Color32 a, Color32 b) {
    return Size(Widen(a) - Widen(b)) > kContrast;
}

/// Of four pixels side by side, a bit for each that differs from the one at its place in `other` enough to make an
/// edge, the first lowest.
unsigned DifferInFour(const Color32* pixels, const Color32* other) {
#if defined(__SSE2__)
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(other));
    // No more than 23 of each channel's difference counts: 23 alone makes an edge, and below it the squares are
    // small enough to add up in pairs of 16 bits.
    const __m128i apart = _mm_min_epu8(_mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a)), _mm_set1_epi8(23));
    const __m128i low = _mm_unpacklo_epi8(apart, _mm_setzero_si128());
    const __m128i high = _mm_unpackhi_epi8(apart, _mm_setzero_si128());
    // Two sums of two squares a pixel, then one.
    const __m128i pairsLow = _mm_madd_epi16(low, low), pairsHigh = _mm_madd_epi16(high, high);
    const __m128i sumsLow = _mm_add_epi32(pairsLow, _mm_srli_epi64(pairsLow, 32));
    const __m128i sumsHigh = _mm_add_epi32(pairsHigh, _mm_srli_epi64(pairsHigh, 32));
    const __m128 sums = _mm_shuffle_ps(_mm_castsi128_ps(sumsLow), _mm_castsi128_ps(sumsHigh), _MM_SHUFFLE(2, 0, 2, 0));
    return static_cast<unsigned>(
        _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(_mm_castps_si128(sums), _mm_set1_epi32(kContrast)))));
#else
    unsigned found = 0;
    for (int i = 0; i < 4; ++i) found |= (Differ(pixels[i], other[i]) ? 1u : 0u) << i;
    return found;
#endif
}

/// How far two pixels together lie towards `contrast`: the sum of their channels, each times the contrast's.
int TowardsTwo(const Color32* a, const Color32* b, Channels contrast) {
#if defined(__SSE2__)
    std::int32_t bytesA = 0, bytesB = 0;
    std::memcpy(&bytesA, a, sizeof bytesA);
    std::memcpy(&bytesB, b, sizeof bytesB);
    const __m128i zero = _mm_setzero_si128();
    // Sums of two bytes and the contrast's channels, at most 255 either way, fit in 16 bits.
    const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytesA), zero),
                                       _mm_unpacklo_epi8(_mm_cvtsi32_si128(bytesB), zero));
    const __m128i pairs = _mm_madd_epi16(sums, std::bit_cast<__m128i>(contrast));
    return _mm_cvtsi128_si32(pairs) + _mm_cvtsi128_si32(_mm_srli_si128(pairs, 4));
#else
    return Dot(Widen(*a) + Widen(*b), contrast);
#endif
}

/// `here` moved by `blend` of the way along `contrast`, each channel rounded to the nearest byte, half up: never below
/// 0, where cutting off the fraction of a value half up is rounding it. The library's rounding is a call.
Color32 Blended(Channels here, Channels contrast, float blend) {
#if defined(__SSE2__)
    const auto floats = [](Channels channels) {
        const __m128i wide = std::bit_cast<__m128i>(channels);
        return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(wide, wide), 16));
    };
    const __m128 moved = _mm_add_ps(floats(here), _mm_mul_ps(floats(contrast), _mm_set1_ps(blend)));
    const __m128 inRange = _mm_min_ps(_mm_max_ps(moved, _mm_setzero_ps()), _mm_set1_ps(255.0f));
    const __m128i rounded = _mm_cvttps_epi32(_mm_add_ps(inRange, _mm_set1_ps(0.5f)));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(rounded, rounded), rounded);
    return std::bit_cast<Color32>(_mm_cvtsi128_si32(bytes));
#else
    Color32 result;
    std::array<std::uint8_t*, 4> channels{&result.r, &result.g, &result.b, &result.a};
    for (int c = 0; c < 4; ++c) {
        const float moved = static_cast<float>(here[c]) + static_cast<float>(contrast[c]) * blend;
        *channels[c] =
            static_cast<std::uint8_t>(std::clamp(moved, 0.0f, 255.0f) + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    }
    return result;
#endif
}

using Edit = FilteredPixel;

/// How far a stair goes each way from a pixel, and how the pair of pixels at each end compares with the middle.
struct Walk {
    std::array<int, 2> walked{}, drift{};
};

/// The two pixels across an edge walk the same pairs of pixels, each weighed by the other's contrast, so the second
/// finds what the first found with its drifts turned round. The first leaves it here for the second: for the pixel
/// above it in `upwards`, by column, and for the one on its right in `rightwards`.
struct Walks {
    struct Left {
        int row = -1, column = -1;
        /// Of the filtering that left it: a thread keeps its walks, since clearing them for each band cost a twentieth
        /// of the filter's time.
        std::uint32_t filtering = 0;
        Walk walk;
    };
    std::vector<Left> upwards;
    Left rightwards;

    Left& For(IVec2 pixel, bool level) { return level ? upwards[static_cast<std::size_t>(pixel.x)] : rightwards; }
};

/// What a band's rows need as they are filtered, kept by each thread from band to band: allocating it for each band
/// had cost the system more time than the walks that it saves.
struct Scratch {
    std::vector<std::uint8_t> toAbove, toBelow, toRight;
    Walks walks;

    static Scratch& Fresh(IVec2 size) {
        thread_local Scratch scratch;
        const auto groups = static_cast<std::size_t>((size.x + 3) / 4);
        for (auto* bits : {&scratch.toAbove, &scratch.toBelow, &scratch.toRight}) bits->assign(groups, 0);
        scratch.walks.upwards.resize(static_cast<std::size_t>(size.x));
        return scratch;
    }
};

/// Each band's list of new colours, kept from frame to frame for the same reason. Taken whole by one filtering at a
/// time; another at the same time makes its own.
class KeptLists {
public:
    static std::vector<std::vector<Edit>> Take(std::size_t bands) {
        std::vector<std::vector<Edit>> lists;
        {
            const std::scoped_lock lock(guard);
            lists.swap(kept);
        }
        lists.resize(bands);
        for (auto& list : lists) list.clear();
        return lists;
    }

    static void GiveBack(std::vector<std::vector<Edit>>&& lists) {
        const std::scoped_lock lock(guard);
        if (lists.size() > kept.size()) kept = std::move(lists);
    }

private:
    static inline std::mutex guard;
    static inline std::vector<std::vector<Edit>> kept;
};

/// Works in whole bytes: every comparison that it makes is between sums of products of bytes.
class Filter {
public:
    Filter(std::span<const Color32> picture, IVec2 size, bool interfaceInAlpha)
        : picture(picture), size(size), interfaceInAlpha(interfaceInAlpha), filtering(++filterings) {}

    /// Adds to `edits` the blended colour of every pixel that lies on an edge in the rows from `first` to before
    /// `end`, but for those in `known`.
    void Rows(int first, int end, PixelRegion known, std::vector<Edit>& edits) const {
        // A bit for each pixel that differs enough from the one above it, in groups of four, and from the one on
        // its right.
        const auto groups = static_cast<std::size_t>((size.x + 3) / 4);
        Scratch& scratch = Scratch::Fresh(size);
        auto& [toAbove, toBelow, toRight, walks] = scratch;
        if (first > 0) DifferUpwards(first - 1, toBelow);
        for (int y = first; y < end; ++y) {
            DifferUpwards(y, toAbove);
            DifferRightwards(y, toRight);
            const bool inside = y >= kEdgeReach && y < size.y - kEdgeReach;
            const bool knownRow = y >= known.min.y && y < known.max.y;
            unsigned carried = 0;  // Whether the last pixel of the group before differs from the first of this.
            for (std::size_t group = 0; group < groups; ++group) {
                unsigned edges = toAbove[group] | toBelow[group] | toRight[group] | (toRight[group] << 1) | carried;
                carried = toRight[group] >> 3;
                for (edges &= 15; edges != 0; edges &= edges - 1) {
                    const int x = static_cast<int>(group) * 4 + std::countr_zero(edges);
                    if (x >= size.x) break;
                    if (knownRow && x >= known.min.x && x < known.max.x) continue;
                    if (interfaceInAlpha && Line(y)[x].a < kMostlyInterface) continue;
                    const Color32 blended = inside && x >= kEdgeReach && x < size.x - kEdgeReach
                                                ? Smooth<false>({x, y}, walks)
                                                : Smooth<true>({x, y}, walks);
                    if (!(blended == Line(y)[x])) edits.push_back({y * size.x + x, blended});
                }
            }
            std::swap(toAbove, toBelow);
        }
    }

private:
    const Color32* Line(int y) const { return picture.data() + static_cast<std::ptrdiff_t>(y) * size.x; }

    void DifferUpwards(int y, std::vector<std::uint8_t>& found) const {
        const Color32* row = Line(y);
        const Color32* above = Line(std::min(y + 1, size.y - 1));
        int x = 0;
        for (; x + 4 <= size.x; x += 4) found[x / 4] = static_cast<std::uint8_t>(DifferInFour(row + x, above + x));
        if (x < size.x) found[x / 4] = 0;
        for (; x < size.x; ++x) found[x / 4] |= (Differ(row[x], above[x]) ? 1 : 0) << (x % 4);
    }

    /// The last pixel of the row has nothing on its right that differs.
    void DifferRightwards(int y, std::vector<std::uint8_t>& found) const {
        const Color32* row = Line(y);
        int x = 0;
        for (; x + 5 <= size.x; x += 4) found[x / 4] = static_cast<std::uint8_t>(DifferInFour(row + x, row + x + 1));
        if (x < size.x) found[x / 4] = 0;
        for (; x + 1 < size.x; ++x) found[x / 4] |= (Differ(row[x], row[x + 1]) ? 1 : 0) << (x % 4);
    }

    /// Near the picture's sides, reads beyond it find the pixel at its side, as a clamped texture does.
    template <bool nearSide>
    Channels At(IVec2 pixel) const {
        if constexpr (nearSide) pixel = glm::clamp(pixel, IVec2(0), size - 1);
        return Widen(Line(pixel.y)[pixel.x]);
    }

    template <bool nearSide>
    Color32 Smooth(IVec2 pixel, Walks& walks) const {
        const auto at = [&](int x, int y) { return At<nearSide>(pixel + IVec2(x, y)); };
        const Channels here = at(0, 0), left = at(-1, 0), right = at(1, 0), below = at(0, -1), above = at(0, 1);
        // Which way the edge runs: along a row where the picture changes most from row to row.
        const Channels rising = at(1, 1) - at(-1, -1), falling = at(1, -1) - at(-1, 1);
        const Channels downwards = rising - falling + above - below, rows = above + below - 2 * here;
        const Channels sideways = rising + falling + right - left, columns = left + right - 2 * here;
        const bool level = Sum(Times(downwards, downwards) + Times(rows, rows) - Times(sideways, sideways) -
                               Times(columns, columns)) >= 0;
        const Channels back = (level ? below : left) - here, ahead = (level ? above : right) - here;
        const bool isAhead = Sum(Times(ahead, ahead) - Times(back, back)) > 0;
        const Channels contrast = isAhead ? ahead : back;
        // Across an edge of the interface, where the two pixels show the scene by different shares, nothing is
        // blended: the interface stays as it was drawn, and the scene is not smeared into it.
        if (interfaceInAlpha && contrast[3] != 0) return Line(pixel.y)[pixel.x];
        const int strength = Size(contrast);

        // Each step adds up the pixel on the edge's line and the one across it, and goes on while that is still
        // about twice the colour halfway across: where it is not, the stair has ended. Of each colour, only how far
        // it lies towards the other side counts.
        const IVec2 along = level ? IVec2(1, 0) : IVec2(0, 1);
        const IVec2 across = (IVec2(1) - along) * (isAhead ? 1 : -1);
        const Color32* const origin = Line(pixel.y) + pixel.x;
        const std::ptrdiff_t alongRow = along.x + static_cast<std::ptrdiff_t>(along.y) * size.x;
        const std::ptrdiff_t acrossRow = across.x + static_cast<std::ptrdiff_t>(across.y) * size.x;
        const auto pairAt = [&](int reach) {
            if constexpr (nearSide) {
                const IVec2 step = glm::clamp(pixel + along * reach, IVec2(0), size - 1);
                const IVec2 beside = glm::clamp(pixel + along * reach + across, IVec2(0), size - 1);
                return TowardsTwo(Line(step.y) + step.x, Line(beside.y) + beside.x, contrast);
            } else {
                const Color32* step = origin + alongRow * reach;
                return TowardsTwo(step, step + acrossRow, contrast);
            }
        };
        const int middle = Dot(2 * here + contrast, contrast);
        Walk walk;
        auto& [walked, drift] = walk;
        if (strength > kContrast) {
            // The pixel across, if it came first and walked towards this one, left what it found.
            Walks::Left& left = walks.For(pixel, level);
            if (!isAhead && left.row == pixel.y && left.column == pixel.x && left.filtering == filtering) {
                walk = {left.walk.walked, {-left.walk.drift[0], -left.walk.drift[1]}};
            } else {
                for (int side = 0; side < 2; ++side) {
                    for (const int reach : kSteps) {
                        drift[side] = pairAt(side == 0 ? -reach : reach) - middle;
                        walked[side] = reach;
                        if (2 * std::abs(drift[side]) > strength) break;
                    }
                }
            }
            if (isAhead) walks.For(pixel + across, level) = {pixel.y + across.y, pixel.x + across.x, filtering, walk};
        }
        // Only the half of the stair whose end turns to the other colour is blended.
        const bool turns = 2 * (walked[0] < walked[1] ? drift[0] : drift[1]) > strength;
        const float shorter = static_cast<float>(std::min(walked[0], walked[1])) - 0.5f;
        const float cover = turns ? 0.5f - shorter / static_cast<float>(walked[0] + walked[1] - 1) : 0.0f;
        const float corner = strength > kContrast
                                 ? static_cast<float>(Dot(left + right + below + above - 4 * here, contrast)) /
                                       static_cast<float>(strength)
                                 : 0.0f;
        const float blend = std::max(cover, std::clamp(corner * 0.17f - 0.17f, 0.0f, 0.35f));
        return Blended(here, contrast, blend);
    }

    std::span<const Color32> picture;
    IVec2 size;
    bool interfaceInAlpha;
    /// Tells this filtering's walks from those that a thread kept from the last.
    std::uint32_t filtering;
    static inline std::atomic<std::uint32_t> filterings = 0;
};

}  // namespace

void FilterEdges(std::span<Color32> picture, IVec2 size, int first, int end,
                 const std::function<void(int, int)>& finished, const std::function<int()>& arrive,
                 bool interfaceInAlpha, KeptEdges* kept) {
    const Filter filter(picture, size, interfaceInAlpha);
    const int bands = std::max((end - first + kRowsABand - 1) / kRowsABand, 0);
    if (bands == 0) return;
    // Where every pixel that a colour depends on lies in the part, and the part is as it was, the colours hold.
    PixelRegion holding;
    if (kept) {
        holding =
            PixelRegion{kept->part.min + kEdgeReach, kept->part.max - kEdgeReach}.Meet({{0, first}, {size.x, end}});
        if (holding.IsEmpty()) holding = {};
    }
    const bool takenOver = kept && kept->same && !holding.IsEmpty() && kept->found == holding && kept->size == size;
    const PixelRegion known = takenOver ? holding : PixelRegion{};
    const PixelRegion keeping = kept && !takenOver ? holding : PixelRegion{};
    std::vector<std::vector<Edit>> keptOfBand(keeping.IsEmpty() ? 0 : static_cast<std::size_t>(bands));
    // The rows below this are in the picture; a band waits for all that it reads.
    std::atomic<int> arrived = arrive ? 0 : size.y;
    std::vector<std::vector<Edit>> edits = KeptLists::Take(static_cast<std::size_t>(bands));
    std::vector<std::atomic<bool>> found(edits.size());
    std::atomic<int> next = 0;
    const auto rows = [&](int band) {
        const int from = first + band * kRowsABand;
        return std::pair(from, std::min(from + kRowsABand, end));
    };
    const auto findOne = [&] {
        const int band = next++;
        if (band >= bands) return false;
        const auto [from, to] = rows(band);
        const int reads = std::min(to + kEdgeReach, size.y);
        for (int seen = arrived.load(std::memory_order_acquire); seen < reads;
             seen = arrived.load(std::memory_order_acquire)) {
            arrived.wait(seen, std::memory_order_acquire);
        }
        // Gathered apart: the lists of neighbouring bands share a cache line, which every addition would pass to
        // and fro between their threads.
        std::vector<Edit> mine = std::move(edits[band]);
        mine.reserve(static_cast<std::size_t>(size.x));
        filter.Rows(from, to, known, mine);
        if (!keptOfBand.empty()) {
            const auto inKeeping = [&](const Edit& edit) {
                const IVec2 at(edit.at % size.x, edit.at / size.x);
                return glm::all(glm::greaterThanEqual(at, keeping.min)) && glm::all(glm::lessThan(at, keeping.max));
            };
            std::ranges::copy_if(mine, std::back_inserter(keptOfBand[static_cast<std::size_t>(band)]), inKeeping);
        }
        edits[band] = std::move(mine);
        found[band].store(true, std::memory_order_release);
        found[band].notify_one();
        return true;
    };
    Job helpers(bands, 1, [&](int) {
        while (findOne()) {
        }
    });
    for (const int needed = std::min(end + kEdgeReach, size.y); arrived.load(std::memory_order_relaxed) < needed;) {
        arrived.store(arrive(), std::memory_order_release);
        arrived.notify_all();
    }
    // A band's new colours go into the picture once every band that reads its rows has read them, and then it is
    // handed over; while the bands it waits for are not found, this thread finds one itself.
    const int readFrom = (kEdgeReach + kRowsABand - 1) / kRowsABand;
    std::size_t nextKept = 0;
    for (int band = 0; band < bands; ++band) {
        for (int needed = band; needed <= std::min(band + readFrom, bands - 1); ++needed) {
            while (!found[needed].load(std::memory_order_acquire)) {
                if (!findOne()) found[needed].wait(false, std::memory_order_acquire);
            }
        }
        for (const Edit& edit : edits[band]) picture[static_cast<std::size_t>(edit.at)] = edit.color;
        if (takenOver) {
            for (const int below = rows(band).second * size.x;
                 nextKept < kept->colors.size() && kept->colors[nextKept].at < below; ++nextKept) {
                picture[static_cast<std::size_t>(kept->colors[nextKept].at)] = kept->colors[nextKept].color;
            }
        }
        if (finished) finished(rows(band).first, rows(band).second);
    }
    helpers.Complete();
    KeptLists::GiveBack(std::move(edits));
    if (kept && !takenOver) {
        kept->found = keeping;
        kept->size = size;
        kept->colors.clear();
        for (const std::vector<Edit>& ofBand : keptOfBand)
            kept->colors.insert(kept->colors.end(), ofBand.begin(), ofBand.end());
    }
}

}  // namespace Engine
