/*
 * Wraps libvorbisfile so that callers see only 16-bit samples, counts of frames and a ContentError
 * for each fault. The constructor opens the file and checks its format once, and the getters then
 * answer from stored numbers. Seek and Read share the decoder's one position, so each Read goes on
 * where the last call left off.
 */
#include "engine/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <bit>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/data.h"

namespace Engine {
namespace {

/// What a decoder's answer means to whoever must mend the file.
std::string Fault(long code) {
    switch (code) {
        case OV_EREAD:
            return "unreadable";
        case OV_ENOTVORBIS:
            return "not an Ogg Vorbis file";
        case OV_EVERSION:
        case OV_EBADHEADER:
            return "damaged headers";
        default:
            return fmt::format("damaged (fault {})", code);
    }
}

}  // namespace

struct VorbisReader::File {
    OggVorbis_File decoder{};
    bool isOpen = false;  ///< A failed opening leaves nothing to clear.

    ~File() {
        if (isOpen) ov_clear(&decoder);
    }
};

VorbisReader::VorbisReader(std::string clipName) : name(std::move(clipName)) {
    const std::string path = AssetPath(FileName()).string();
    // The decoder lives on the heap, so its address stays the same when the reader is moved.
    file = std::make_unique<File>();
    // The library answers -1 when the file cannot be opened at all, and its other codes when the
    // contents are at fault.
    if (const int result = ov_fopen(path.c_str(), &file->decoder); result != 0) {
        throw ContentError(FileName() + ": " + (result == -1 ? "cannot be opened" : Fault(result)));
    }
    file->isOpen = true;
    const vorbis_info* info = ov_info(&file->decoder, -1);
    // Here -1 asks for the whole file. An error is a negative number, which the check below turns
    // down along with an empty file, and the upper limit lets the count fit an int.
    const ogg_int64_t total = ov_pcm_total(&file->decoder, -1);
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0 || total <= 0 ||
        total > std::numeric_limits<int>::max()) {
        throw ContentError(FileName() + ": no sound that can be played");
    }
    channels = info->channels;
    sampleRate = static_cast<int>(info->rate);
    frames = static_cast<int>(total);
}

// These are defaulted here and not in the header because `unique_ptr` needs the complete File to
// delete it.
VorbisReader::VorbisReader(VorbisReader&&) noexcept = default;
VorbisReader& VorbisReader::operator=(VorbisReader&&) noexcept = default;
VorbisReader::~VorbisReader() = default;

void VorbisReader::Seek(int frame) {
    if (const int result = ov_pcm_seek(&file->decoder, frame); result != 0) {
        throw ContentError(FileName() + ": " + Fault(result));
    }
}

int VorbisReader::Read(std::span<std::int16_t> samples) {
    // The arguments 0, 2, 1 of `ov_read` ask for little-endian, 16-bit, signed samples, which are
    // written straight into the caller's memory. They are the machine's own numbers only if it is
    // little-endian too.
    static_assert(std::endian::native == std::endian::little);
    auto* bytes = reinterpret_cast<char*>(samples.data());
    const std::size_t wanted = samples.size_bytes();
    std::size_t got = 0;
    // One `ov_read` may give far less than was asked for, so a short answer is not the end; only 0
    // is.
    while (got < wanted) {
        int stream = 0;
        const long read = ov_read(&file->decoder, bytes + got, static_cast<int>(wanted - got), 0, 2, 1, &stream);
        if (read == 0) break;
        // Whatever the decoder's answer, the file is damaged from here on.
        if (read < 0)
            throw ContentError(fmt::format("{}: damaged {:.1f} s in", FileName(), ov_time_tell(&file->decoder)));
        got += static_cast<std::size_t>(read);
    }
    // From bytes to frames: 8192 bytes of stereo are 8192 / (2 * 2) = 2048.
    return static_cast<int>(got / (sizeof(std::int16_t) * static_cast<std::size_t>(channels)));
}

}  // namespace Engine
