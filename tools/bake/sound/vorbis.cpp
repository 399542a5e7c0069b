#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

#include "bake/sound/master.h"

namespace Bake {
namespace {

/// From -0.1 to 1. At this quality the file holds a tenth of the samples' bytes, and the checks of the music find its
/// loudness and spectrum as they were.
constexpr float kQuality = 0.5F;
constexpr int kSerialNumber = 1;  // one stream a file, so any fixed number does
constexpr int kBlock = 4096;      // samples of each channel handed to the encoder at a time

/// The encoder's state, freed in the reverse order of its making.
class Encoder {
public:
    Encoder(int channels, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, static_cast<long>(kSampleRate), quality) != 0) {
            vorbis_info_clear(&info);
            throw std::runtime_error("the music encoder refuses these settings");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kSerialNumber);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    /// The three headers go on pages of their own, so that a reader has them all before the first sound.
    void WriteHeaders() {
        ogg_packet identity, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &identity, &comments, &codebooks);
        ogg_stream_packetin(&stream, &identity);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        while (ogg_stream_flush(&stream, &page) != 0) Append();
    }

    void Write(const std::vector<Track>& channels, std::size_t from, int count) {
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        for (std::size_t channel = 0; channel < channels.size(); ++channel) {
            std::copy_n(channels[channel].samples.begin() + static_cast<std::ptrdiff_t>(from), count, buffer[channel]);
        }
        vorbis_analysis_wrote(&dsp, count);
        Drain();
    }

    std::string Finish() {
        vorbis_analysis_wrote(&dsp, 0);
        Drain();
        return std::move(bytes);
    }

private:
    void Drain() {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                // Once the last packet is in, the stream gives out its unfinished page too.
                while (ogg_stream_pageout(&stream, &page) != 0) Append();
            }
        }
    }

    void Append() {
        bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    ogg_page page;
    std::string bytes;
};

}  // namespace

std::string EncodeVorbis(const std::vector<Track>& channels) {
    Encoder encoder(static_cast<int>(channels.size()), kQuality);
    encoder.WriteHeaders();
    const std::size_t frames = channels[0].samples.size();
    for (std::size_t at = 0; at < frames; at += kBlock) {
        encoder.Write(channels, at, static_cast<int>(std::min<std::size_t>(kBlock, frames - at)));
    }
    return encoder.Finish();
}

}  // namespace Bake
