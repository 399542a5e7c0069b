#include "engine/render/gl/mipmaps.h"

namespace Engine::Gl {
namespace {

/// The mean of `count` pixels' channels, rounded half up.
template <int count>
Color32 Mean(const Color32* const (&pixels)[count]) {
    unsigned r = 0, g = 0, b = 0, a = 0;
    for (const Color32* pixel : pixels) {
        r += pixel->r;
        g += pixel->g;
        b += pixel->b;
        a += pixel->a;
    }
    const auto mean = [](unsigned sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    return {mean(r), mean(g), mean(b), mean(a)};
}

/// Row by row through pointers: as a lookup of each pixel by place, the levels of the interface's largest pictures had
/// taken a millisecond and a half of the frame that first shows them.
template <int across, int down>
void Halve(const Picture& above, Picture& below) {
    for (int y = 0; y < below.size.y; ++y) {
        const Color32* top = &above.At(0, y * down);
        const Color32* bottom = top + (down - 1) * above.size.x;
        Color32* into = &below.At(0, y);
        for (int x = 0; x < below.size.x; ++x, top += across, bottom += across) {
            if constexpr (across == 2 && down == 2) {
                into[x] = Mean<4>({top, top + 1, bottom, bottom + 1});
            } else if constexpr (across == 2) {
                into[x] = Mean<2>({top, top + 1});
            } else if constexpr (down == 2) {
                into[x] = Mean<2>({top, bottom});
            } else {
                into[x] = *top;
            }
        }
    }
}

}  // namespace

Picture HalveForMipmap(const Picture& above) {
    Picture below(glm::max(above.size / 2, IVec2(1)));
    const bool across = above.size.x > 1, down = above.size.y > 1;
    if (across && down) {
        Halve<2, 2>(above, below);
    } else if (across) {
        Halve<2, 1>(above, below);
    } else if (down) {
        Halve<1, 2>(above, below);
    } else {
        Halve<1, 1>(above, below);
    }
    return below;
}

}  // namespace Engine::Gl
