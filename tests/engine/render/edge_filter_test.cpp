#include "engine/render/edge_filter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace Engine;

struct Pixels {
    IVec2 size;
    std::vector<Color32> pixels;

    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
};

/// Blocks of random colours, some of them only a shade apart, so that edges and near-edges fall everywhere.
Pixels Patchwork(IVec2 size, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255), shade(-6, 6), block(1, 5);
    Pixels picture{size, std::vector<Color32>(static_cast<std::size_t>(size.x * size.y))};
    for (int y = 0; y < size.y; y += block(random)) {
        for (int x = 0; x < size.x; x += block(random)) {
            const Color32 base{static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                               static_cast<std::uint8_t>(byte(random)), 255};
            for (int v = y; v < size.y; ++v) {
                for (int u = x; u < size.x; ++u) {
                    Color32 pixel = base;
                    pixel.g = static_cast<std::uint8_t>(std::clamp(pixel.g + shade(random), 0, 255));
                    picture.pixels[static_cast<std::size_t>(v * size.x + u)] = pixel;
                }
            }
        }
    }
    return picture;
}

std::vector<Color32> Filtered(const Pixels& picture, int first, int end) {
    std::vector<Color32> out = picture.pixels;
    FilterEdges(out, picture.size, first, end);
    return out;
}

int Difference(Color32 a, Color32 b) {
    const int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

TEST(EdgeFilter, ChangesOnlyPixelsOnEdgesAndOnlyTowardsTheirNeighbours) {
    // Widths that are and are not a whole number of the groups of four that are tested at once.
    for (const IVec2 size : {IVec2(1, 1), IVec2(3, 2), IVec2(4, 7), IVec2(5, 5), IVec2(9, 3), IVec2(61, 47)}) {
        const Pixels picture = Patchwork(size, static_cast<unsigned>(size.x * 100 + size.y));
        const std::vector<Color32> out = Filtered(picture, 0, size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Color32 here = picture.At(x, y);
                int most = 0;
                Color32 lowest = here, highest = here;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Color32 near =
                            picture.At(std::clamp(x + dx, 0, size.x - 1), std::clamp(y + dy, 0, size.y - 1));
                        if (dx == 0 || dy == 0) most = std::max(most, Difference(near, here));
                        lowest.g = std::min(lowest.g, near.g);
                        highest.g = std::max(highest.g, near.g);
                    }
                }
                const Color32 shown = out[static_cast<std::size_t>(y * size.x + x)];
                if (most <= 520) {
                    EXPECT_EQ(shown, here) << size.x << "x" << size.y << " at " << x << ", " << y;
                } else {
                    EXPECT_GE(shown.g, lowest.g) << x << ", " << y;
                    EXPECT_LE(shown.g, highest.g) << x << ", " << y;
                }
            }
        }
    }
}

TEST(EdgeFilter, ReadsOnlyTheColoursThatWereThereAndHandsOverEachBandFinishedInOrder) {
    const IVec2 size{37, 190};
    const Pixels picture = Patchwork(size, 7);
    const auto rows = [&](const std::vector<Color32>& pixels, int from, int to) {
        return std::vector(pixels.begin() + from * size.x, pixels.begin() + to * size.x);
    };
    // Each row filtered on its own, from the picture as it was.
    std::vector<Color32> alone;
    for (int y = 0; y < size.y; ++y) {
        const std::vector<Color32> row = rows(Filtered(picture, y, y + 1), y, y + 1);
        alone.insert(alone.end(), row.begin(), row.end());
    }

    const auto [first, end] = std::pair(13, 171);
    std::vector<Color32> pixels = picture.pixels;
    std::vector<std::pair<int, int>> bands;
    FilterEdges(pixels, size, first, end, [&](int from, int to) {
        bands.emplace_back(from, to);
        EXPECT_EQ(rows(pixels, from, to), rows(alone, from, to)) << "handed over unfinished: " << from;
    });
    EXPECT_EQ(rows(pixels, first, end), rows(alone, first, end));
    EXPECT_EQ(rows(pixels, 0, first), rows(picture.pixels, 0, first));

    // The same when the picture comes a few rows at a time, slowly enough that the job threads are waiting for it.
    std::vector<Color32> coming(pixels.size());
    int arrived = 0;
    FilterEdges(coming, size, first, end, {}, [&] {
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        const int upTo = std::min(arrived + 5, size.y);
        std::copy(picture.pixels.begin() + arrived * size.x, picture.pixels.begin() + upTo * size.x,
                  coming.begin() + arrived * size.x);
        return arrived = upTo;
    });
    EXPECT_EQ(rows(coming, first, end), rows(alone, first, end));
    EXPECT_LE(arrived, end + kEdgeReach) << "no more is asked for than the filter reads";
    EXPECT_EQ(rows(pixels, end, size.y), rows(picture.pixels, end, size.y));
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands.front().first, first);
    EXPECT_EQ(bands.back().second, end);
    for (std::size_t i = 1; i < bands.size(); ++i) EXPECT_EQ(bands[i].first, bands[i - 1].second);
}

TEST(EdgeFilter, FiltersAPictureAlikeWhateverWasFilteredBefore) {
    // Each thread keeps what a band needs from one filtering to the next, a wider picture's too, and the walks that
    // it found, which hold only for the picture that they were found in.
    const Pixels picture = Patchwork({61, 47}, 3), wider = Patchwork({140, 90}, 4), alike = Patchwork({61, 47}, 5);
    const std::vector<Color32> first = Filtered(picture, 0, picture.size.y);
    const std::vector<Color32> other = Filtered(alike, 0, alike.size.y);
    for (int i = 0; i < 3; ++i) Filtered(wider, 0, wider.size.y);
    EXPECT_EQ(Filtered(picture, 0, picture.size.y), first);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Filtered(alike, 0, alike.size.y), other);
        EXPECT_EQ(Filtered(picture, 0, picture.size.y), first);
    }
}

TEST(EdgeFilter, TakesOverWhatItFoundInAPartKeptAsItWasAndFindsItAgainOnceItChanges) {
    const IVec2 size{120, 96};
    const PixelRegion part{{30, 20}, {100, 80}};
    const auto inPart = [&](int at) {
        const IVec2 pixel(at % size.x, at / size.x);
        return glm::all(glm::greaterThanEqual(pixel, part.min)) && glm::all(glm::lessThan(pixel, part.max));
    };
    // Frames alike in the part, and different everywhere else, rim and all.
    const Pixels kept = Patchwork(size, 11);
    const auto frame = [&](unsigned seed) {
        Pixels picture = Patchwork(size, seed);
        for (std::size_t at = 0; at < picture.pixels.size(); ++at) {
            if (inPart(static_cast<int>(at))) picture.pixels[at] = kept.pixels[at];
        }
        return picture;
    };
    const auto filter = [&](const Pixels& picture, KeptEdges& edges, bool same) {
        std::vector<Color32> out = picture.pixels;
        edges.part = part;
        edges.same = same;
        FilterEdges(out, size, 5, 91, {}, {}, false, &edges);
        return out;
    };

    KeptEdges edges;
    EXPECT_EQ(filter(frame(1), edges, false), Filtered(frame(1), 5, 91));
    EXPECT_FALSE(edges.colors.empty());
    for (const unsigned seed : {2u, 3u}) {
        EXPECT_EQ(filter(frame(seed), edges, true), Filtered(frame(seed), 5, 91)) << "frame " << seed;
    }

    // What it took over is what it found before: told falsely that the part is as it was, it shows the part's old
    // colours deep inside it, and finds its rim afresh.
    const Pixels changed = Patchwork(size, 4);
    const std::vector<Color32> told = filter(changed, edges, true), fresh = Filtered(changed, 5, 91),
                               before = Filtered(frame(1), 5, 91);
    bool tookOver = false;
    for (int y = 5; y < 91; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const auto at = static_cast<std::size_t>(y * size.x + x);
            const bool deep = x >= part.min.x + kEdgeReach && x < part.max.x - kEdgeReach &&
                              y >= part.min.y + kEdgeReach && y < part.max.y - kEdgeReach;
            if (!deep) {
                EXPECT_EQ(told[at], fresh[at]) << x << ", " << y;
            } else if (before[at] != kept.pixels[at]) {
                EXPECT_EQ(told[at], before[at]) << x << ", " << y;
                tookOver = true;
            }
        }
    }
    EXPECT_TRUE(tookOver);
    // Told the truth, it finds the part again.
    EXPECT_EQ(filter(changed, edges, false), fresh);
    EXPECT_EQ(filter(changed, edges, true), fresh);
}

TEST(EdgeFilter, TakesTheStairsOutOfAShallowEdgeAlongRowsOrColumns) {
    // Dark on one side of a line that moves over a pixel every 12, light on the other: each line across it holds a
    // whole number of dark pixels, so that number jumps by one at every step of the stair.
    constexpr int kLong = 96, kShort = 24;
    for (const bool alongRows : {true, false}) {
        const IVec2 size = alongRows ? IVec2(kLong, kShort) : IVec2(kShort, kLong);
        Pixels picture{size, {}};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const int along = alongRows ? x : y, across = alongRows ? y : x;
                picture.pixels.push_back(across < 8 + along / 12 ? Color32{0, 0, 0, 255} : Color32{255, 255, 255, 255});
            }
        }
        const std::vector<Color32> out = Filtered(picture, 0, size.y);
        const auto dark = [&](int along) {
            float sum = 0;
            for (int across = 0; across < kShort; ++across) {
                const IVec2 at = alongRows ? IVec2(along, across) : IVec2(across, along);
                sum += 1 - static_cast<float>(out[static_cast<std::size_t>(at.y * size.x + at.x)].r) / 255;
            }
            return sum;
        };
        for (int along = 12; along < kLong - 13; ++along) {
            EXPECT_NEAR(dark(along + 1), dark(along), 0.3f)
                << (alongRows ? "along rows at " : "along columns at ") << along;
        }
        EXPECT_NEAR(dark(kLong - 13) - dark(12), 6, 0.5f) << "it still climbs as far";
    }
}

TEST(EdgeFilter, LeavesAnInterfaceDrawnOverTheSceneAsItIsButSmoothsTheSceneSeenThroughIt) {
    // A shallow stair of dark and light across the whole picture, as a scene might leave it.
    const IVec2 size{96, 24};
    Pixels picture{size, {}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t shade = y < 8 + x / 12 ? 0 : 255;
            picture.pixels.push_back({shade, shade, shade, 255});
        }
    }
    // Over it, in alpha, what shows of the scene: a sheet of the interface over the left third, which still lets a
    // little of it through, and a veil over the right third, which lets half through. Their sides lean, so that an
    // edge between them has stairs too.
    const auto part = [&](int x, int y) { return x < 32 + y / 4 ? 0 : x < 64 + y / 4 ? 1 : 2; };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            picture.pixels[static_cast<std::size_t>(y * size.x + x)].a =
                std::array<std::uint8_t, 3>{10, 255, 128}.at(static_cast<std::size_t>(part(x, y)));
        }
    }
    std::vector<Color32> marked = picture.pixels;
    FilterEdges(marked, size, 0, size.y, {}, {}, true);
    const std::vector<Color32> plain = Filtered(picture, 0, size.y);

    int smoothedOpen = 0, smoothedVeiled = 0;
    bool plainBlendsAcross = false;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const auto at = static_cast<std::size_t>(y * size.x + x);
            // Nothing is blended across the edge of a part, which would change how much of the scene shows.
            EXPECT_EQ(marked[at].a, picture.pixels[at].a) << x << ", " << y;
            plainBlendsAcross |= plain[at].a != picture.pixels[at].a;
            const int here = part(x, y);
            bool besideAnother = false;
            for (const IVec2 step : {IVec2(-1, 0), IVec2(1, 0), IVec2(0, -1), IVec2(0, 1)}) {
                const IVec2 near = glm::clamp(IVec2(x, y) + step, IVec2(0), size - 1);
                besideAnother |= part(near.x, near.y) != here;
            }
            if (here == 0) {
                EXPECT_EQ(marked[at], picture.pixels[at]) << "the interface's, at " << x << ", " << y;
            } else if (!besideAnother) {
                EXPECT_EQ(marked[at], plain[at]) << "seen through it, filtered as ever, at " << x << ", " << y;
                (here == 1 ? smoothedOpen : smoothedVeiled) += marked[at] == picture.pixels[at] ? 0 : 1;
            }
        }
    }
    EXPECT_GT(smoothedOpen, 10);
    EXPECT_GT(smoothedVeiled, 10);
    EXPECT_TRUE(plainBlendsAcross) << "without the interface in alpha, its edges are edges like any other";
}

}  // namespace
