/*
 * Reads the whole file into memory, lets stb_vorbis decode it and averages the channels of each
 * frame into one sample.
 */
#include "audio/Vorbis.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

// The one translation unit that holds stb_vorbis's decoder (Debian's libstb-dev).
#include <stb_vorbis.h>

namespace audio {

std::optional<PcmClip> readVorbisFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || !decoded || channels <= 0 || rate <= 0) {
        // The decoder allocates with malloc, so its memory is freed on both ways out; freeing null
        // does nothing.
        std::free(decoded);
        error = path + ": not an Ogg Vorbis stream";
        return std::nullopt;
    }
    PcmClip clip;
    clip.sampleRate = rate;
    clip.samples.resize(size_t(frames));
    for (size_t i = 0; i < size_t(frames); ++i) {
        // Samples lie interleaved, one per channel in each frame. The int sum holds what 16 bits
        // would not: 30000 and 20000 add up to 50000 and average 25000.
        int sum = 0;
        for (size_t c = 0; c < size_t(channels); ++c) sum += decoded[i * size_t(channels) + c];
        clip.samples[i] = int16_t(sum / channels);
    }
    std::free(decoded);
    return clip;
}

}  // namespace audio
