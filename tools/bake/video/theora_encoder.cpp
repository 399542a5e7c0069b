/*
 * Encodes drawn pictures as a Theora video in an Ogg stream. The first picture sets the size, from
 * which Describe makes the encoder's settings. The headers are written first; then each picture is
 * converted to YCbCr by Submit, and the packets it yields go through OggWriter into the bytes of
 * the file.
 */
#include "bake/video/theora_encoder.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace Bake {
namespace {

constexpr int kQuality = 56;  // Of 63.

// Theora codes frames whose sides are multiples of 16: 100 becomes 112, and 96 stays.
int Padded(int side) {
    return (side + 15) / 16 * 16;
}

class OggWriter {
public:
    OggWriter() { ogg_stream_init(&stream, 1); }
    // The stream owns buffers that the destructor frees, so a copy would free them twice.
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;
    ~OggWriter() { ogg_stream_clear(&stream); }

    /// Each packet starts a page, which is what the headers need and costs the frames little.
    void Add(ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    std::string bytes;

private:
    ogg_stream_state stream{};
};

th_info Describe(const Picture& picture, int framesPerSecond) {
    th_info info;
    th_info_init(&info);
    info.pic_width = picture.width;
    info.pic_height = picture.height;
    // The frame is what gets coded, the picture the part of it that is shown, so players crop the
    // padding away.
    info.frame_width = Padded(picture.width);
    info.frame_height = Padded(picture.height);
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_444;  // Flat art with hard edges smears when colour has half the resolution.
    info.quality = kQuality;
    return info;
}

/// Studio-range Y, Cb and Cr, each from red, green, blue and an offset.
constexpr float kToYCbCr[3][4] = {
    {0.257f, 0.504f, 0.098f, 16.5f}, {-0.148f, -0.291f, 0.439f, 128.5f}, {0.439f, -0.368f, -0.071f, 128.5f}};

void Submit(th_enc_ctx* encoder, const Picture& picture) {
    const int width = Padded(picture.width);
    const int height = Padded(picture.height);
    std::array<std::vector<unsigned char>, 3> planes;
    th_ycbcr_buffer buffer;
    for (int plane = 0; plane < 3; ++plane) {
        // The planes start at zero, and the loops below leave the padding so.
        planes[plane].resize(static_cast<std::size_t>(width) * height);
        buffer[plane] = {width, height, width, planes[plane].data()};
        const float* weights = kToYCbCr[plane];
        const unsigned char* pixel = picture.rgba.data();
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x, pixel += 4) {
                // The offsets include 0.5, so that cutting off the fraction rounds: white gives
                // 219.045 + 16.5 = 235.545, stored as 235. Alpha is not read.
                const float value = weights[0] * pixel[0] + weights[1] * pixel[1] + weights[2] * pixel[2] + weights[3];
                buffer[plane].data[y * width + x] = static_cast<unsigned char>(value);
            }
        }
    }
    // The encoder refuses a picture whose padded size differs from that of the first.
    if (th_encode_ycbcr_in(encoder, buffer) != 0) throw std::runtime_error("cannot encode a frame");
}

}  // namespace

std::string EncodeTheora(int count, int framesPerSecond, const std::function<Picture(int)>& draw) {
    // Drawn ahead of the loop because the encoder needs the size; the loop uses it again as frame
    // 0.
    const Picture first = draw(0);
    const th_info info = Describe(first, framesPerSecond);
    const std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder(th_encode_alloc(&info), th_encode_free);
    if (!encoder) throw std::runtime_error("cannot encode a clip of this size");

    OggWriter file;
    ogg_packet packet;
    th_comment comment;
    th_comment_init(&comment);
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) file.Add(packet);

    // A frame's packets are taken out before the next frame goes in. The last index tells the
    // encoder to mark the end of the stream.
    for (int index = 0; index < count; ++index) {
        Submit(encoder.get(), index == 0 ? first : draw(index));
        while (th_encode_packetout(encoder.get(), index == count - 1, &packet) > 0) file.Add(packet);
    }
    return file.bytes;
}

}  // namespace Bake
