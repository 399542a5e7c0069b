#include "engine/render/gl/mipmaps.h"

#include <array>

namespace Engine::Gl {

Picture HalveForMipmap(const Picture& above) {
    const IVec2 step = glm::min(above.size, IVec2(2));
    Picture below(glm::max(above.size / 2, IVec2(1)));
    const int count = step.x * step.y;
    for (int y = 0; y < below.size.y; ++y) {
        for (int x = 0; x < below.size.x; ++x) {
            std::array<int, 4> sum{};
            for (int dy = 0; dy < step.y; ++dy) {
                for (int dx = 0; dx < step.x; ++dx) {
                    const Color32 pixel = above.At(x * step.x + dx, y * step.y + dy);
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                    sum[3] += pixel.a;
                }
            }
            const auto mean = [&](int channel) {
                return static_cast<std::uint8_t>((sum[static_cast<std::size_t>(channel)] + count / 2) / count);
            };
            below.At(x, y) = {mean(0), mean(1), mean(2), mean(3)};
        }
    }
    return below;
}

}  // namespace Engine::Gl
