/*
 * Unpacks an Ogg file from memory into packets, splits the Theora headers from the frames and
 * decodes frames into RGB pictures. Open copies the packets, so the caller's bytes need not
 * outlive it. Frames build on earlier ones, so packets must reach the decoder in order, and
 * State::decoded counts those it has had since the start.
 */
#include "engine/video/video_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace Engine {
namespace {

using Packet = std::vector<unsigned char>;

constexpr unsigned kLargestSide = 4096;

/// The packets of the file's first stream.
std::vector<Packet> Unpack(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto size = static_cast<long>(bytes.size());
    // The whole file goes in as one write, so the page loop below never has to ask for more data
    // and ends at the first answer that is not a page.
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, size));
    ogg_sync_wrote(&sync, size);

    std::vector<Packet> packets;
    ogg_stream_state stream{};
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        // A zeroed stream fails the check, so the first page sets the serial number. Later pages
        // with another number are refused by ogg_stream_pagein, which leaves out any other stream.
        if (ogg_stream_check(&stream) != 0) ogg_stream_init(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
            // libogg owns the packet's memory and reuses it for later pages, so the bytes are
            // copied here.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

ogg_packet View(Packet& packet, bool first = false) {
    // Borrows the bytes, so the packet must stay unchanged while the view is in use. libtheora
    // takes the first header only if it is marked as the beginning of the stream; a granulepos of
    // -1 means unknown.
    return {.packet = packet.data(), .bytes = std::ssize(packet), .b_o_s = first, .granulepos = -1};
}

/// From studio-range Y, Cb and Cr.
Color32 ToRgb(int y, int cb, int cr) {
    // Fixed point with factors times 256, where 128 rounds and the shift divides. Without colour,
    // y 16 gives 128 >> 8 = 0, and y 235 gives (298 * 219 + 128) >> 8 = 255.
    const auto channel = [luma = 298 * (y - 16) + 128](int chroma) {
        return static_cast<std::uint8_t>(std::clamp((luma + chroma) >> 8, 0, 255));
    };
    return {channel(409 * (cr - 128)), channel(-100 * (cb - 128) - 208 * (cr - 128)), channel(516 * (cb - 128)), 255};
}

/// Cuts off the padding and turns the rows to run from the bottom up.
Picture ToPicture(const th_ycbcr_buffer& planes, const th_info& info) {
    // Chroma planes may have half the width or height of luma; a shift of 1 then lets two
    // neighbouring pixels share a sample.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    Picture picture(IVec2(info.pic_width, info.pic_height));
    for (int y = 0; y < picture.size.y; ++y) {
        // With pic_y 8 and a height of 360, y 0 reads row 367 and y 359 reads row 8.
        const std::ptrdiff_t row = static_cast<int>(info.pic_y) + picture.size.y - 1 - y;
        const unsigned char* luma = planes[0].data + row * planes[0].stride;
        const unsigned char* blue = planes[1].data + (row >> shiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (row >> shiftY) * planes[2].stride;
        for (int x = 0, column = static_cast<int>(info.pic_x); x < picture.size.x; ++x, ++column) {
            picture.At(x, y) = ToRgb(luma[column], blue[column >> shiftX], red[column >> shiftX]);
        }
    }
    return picture;
}

}  // namespace

struct VideoDecoder::State {
    th_info info{};
    std::vector<Packet> frames;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> decoder{nullptr, th_decode_free};
    int decoded = 0;  ///< How many of the frames.

    /// Takes the headers off the front of `frames`, and makes the decoder if they are sound.
    void ReadHeaders() {
        th_comment comment;
        th_setup_info* setup = nullptr;
        th_comment_init(&comment);
        th_info_init(&info);
        int outcome = 1;
        for (bool first = true; outcome > 0 && !frames.empty(); first = false) {
            ogg_packet packet = View(frames.front(), first);
            // The result is positive for a header, 0 at the first video packet and negative on an
            // error. Only headers are erased, so the first frame stays at the front of the list.
            outcome = th_decode_headerin(&info, &comment, &setup, &packet);
            if (outcome > 0) frames.erase(frames.begin());
        }
        // The sizes come from the file and decide how much the decoder allocates, so they are
        // checked before it is made.
        const bool fits = std::max(info.frame_width, info.frame_height) <= kLargestSide;
        if (outcome == 0 && fits) decoder.reset(th_decode_alloc(&info, setup));
        // Needed only while the decoder is being made, and freed on failure too.
        th_setup_free(setup);
        th_comment_clear(&comment);
    }
};

VideoDecoder::VideoDecoder() : state(std::make_unique<State>()) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string_view bytes) {
    std::unique_ptr<VideoDecoder> video(new VideoDecoder);
    video->state->frames = Unpack(bytes);
    video->state->ReadHeaders();
    return video->state->decoder ? std::move(video) : nullptr;
}

int VideoDecoder::FrameCount() const {
    return static_cast<int>(state->frames.size());
}

double VideoDecoder::FramesPerSecond() const {
    return static_cast<double>(state->info.fps_numerator) / state->info.fps_denominator;
}

Picture VideoDecoder::Frame(int index) {
    index = std::clamp(index, 0, FrameCount() - 1);
    // The decoder holds frame decoded - 1. With decoded at 8, asking for 7 feeds nothing and reads
    // the same picture again, while asking for 3 starts over and feeds 0 to 3.
    if (index + 1 < state->decoded) state->decoded = 0;
    for (; state->decoded <= index; ++state->decoded) {
        const ogg_packet packet = View(state->frames[state->decoded]);
        th_decode_packetin(state->decoder.get(), &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    // The planes point into the decoder's own memory, which the next packet changes, so ToPicture
    // copies them out.
    th_decode_ycbcr_out(state->decoder.get(), planes);
    return ToPicture(planes, state->info);
}

}  // namespace Engine
