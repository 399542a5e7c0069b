/*
 * Carries a frame from its surface to the window in steps: `Hold` notes it, `Take` copies its
 * pixels to memory, `Filter` starts a job on them, and `Send` waits for that job and blits the
 * result in strips. `held` and `taken` are separate so that one frame can be filtered while the
 * next is drawn and noted.
 */
#include "engine/render/gl/frame_shower.h"

#include "engine/render/edge_filter.h"
#include "engine/render/gl/state.h"

#include <algorithm>
#include <utility>

namespace Engine::Gl {
namespace {

constexpr GLuint kWindowFramebuffer = 0;
/// Rows sent to the window at a time, through a texture of as many: one of the whole picture held 2 MB more.
constexpr int kRowsASend = 96;

}  // namespace

// Keeps only a pointer, so the surface must live until `Send` has asked it for its size and
// layout. A second call before `Take` replaces the first.
void FrameShower::Hold(const Surface& surface, IVec2 origin, PixelRegion seen, std::optional<Color> bars,
                       PixelRegion still, bool same) {
    held = Held{&surface, origin, seen, bars, still, same};
}

// The frame taken before must have been sent by now, since its job works in the same `pixels`.
void FrameShower::Take() {
    if (!held) return;
    const Surface& surface = *held->surface;
    const IVec2 pictureSize = surface.Size();
    pixels.resize(static_cast<std::size_t>(pictureSize.x) * pictureSize.y);
    surface.ReadRows(pixels.data(), 0, pictureSize.y);
    taken = std::exchange(held, std::nullopt);
    filterBegun = false;
}

void FrameShower::Filter() {
    if (!taken || filterBegun) return;
    filterBegun = true;
    const IVec2 size = taken->surface->Size();
    // Rows count from the top in memory where they are read so.
    const bool fromTheTop = taken->surface->ReadsFromTheTop();
    // Turning the rows over swaps the ends too: of 720 rows, those from 100 to 700 become 20 to
    // 620, so `first` stays below `end`.
    const int first = fromTheTop ? size.y - taken->seen.max.y : taken->seen.min.y;
    const int end = fromTheTop ? size.y - taken->seen.min.y : taken->seen.max.y;
    const PixelRegion still = taken->still;
    keptEdges.part =
        fromTheTop ? PixelRegion{{still.min.x, size.y - still.max.y}, {still.max.x, size.y - still.min.y}} : still;
    keptEdges.same = taken->same;
    // The job uses `pixels` and `keptEdges` in place, so neither may be touched until `Complete`
    // returns.
    filtering = Job([this, size, first, end] { FilterEdges(pixels, size, first, end, {}, {}, true, &keptEdges); });
}

void FrameShower::Send() {
    if (!taken) return;
    // Does nothing if the caller has begun the filter already.
    Filter();
    filtering.Complete();
    const Surface& surface = *taken->surface;
    const IVec2 size = surface.Size();
    // The texture's height is fixed, so a picture that only grows taller keeps it.
    if (!shown || width != size.x) {
        width = size.x;
        shown.emplace(Handle::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, *shown);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(surface.Layout()), width, kRowsASend, 0, surface.Layout(),
                     GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, shownFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *shown, 0);
    }
    // A scissor left on would clip both the clear and the blits.
    for (const GLenum test : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
    if (taken->bars) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kWindowFramebuffer);
        SetClearColor(*taken->bars);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The rows lie in the window's order, so that the driver copies them as they are.
    const bool fromTheTop = surface.ReadsFromTheTop();
    const IVec2 origin = taken->origin;
    glBindTexture(GL_TEXTURE_2D, *shown);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shownFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kWindowFramebuffer);
    for (int low = 0; low < size.y; low += kRowsASend) {
        const int rows = std::min(kRowsASend, size.y - low);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, rows, surface.Layout(), GL_UNSIGNED_BYTE,
                        pixels.data() + static_cast<std::ptrdiff_t>(low) * width);
        // With 200 rows the strips start at 0, 96 and 192, the last 8 rows high. Read from the
        // top, that one goes from 8 down to 0, and `from` above `to` makes the blit turn it over.
        const int from = fromTheTop ? size.y - low : low, to = fromTheTop ? size.y - low - rows : low + rows;
        glBlitFramebuffer(0, 0, width, rows, origin.x, origin.y + from, origin.x + width, origin.y + to,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, kWindowFramebuffer);
    taken.reset();
}

void FrameShower::Flush() {
    // Leaves `filterBegun` false, so `Send` starts the filter itself and waits for it.
    Take();
    Send();
}

}  // namespace Engine::Gl
